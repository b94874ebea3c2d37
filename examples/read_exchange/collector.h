#pragma once

#include <qel/kvx/kvx.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace example {

/// Owns the objects that a reader makes, and finds them by id.
class Collector final : public QEL::ObjectCollector {
public:
    void AddObject(QEL::IObject* object) override
    {
        std::unique_ptr<QEL::IObject> owned(object);
        m_objects.push_back(std::move(owned));
    }

    /// In the order in which they were handed over.
    const std::vector<std::unique_ptr<QEL::IObject>>& Objects() const { return m_objects; }

    /// Null unless there is an object of that id and kind.
    template <typename Kind = QEL::IObject>
    const Kind* Find(const QEL::UTF8String& id) const
    {
        IndexNewObjects();
        const auto found = m_byId.find(id);
        return found == m_byId.end() ? nullptr : dynamic_cast<const Kind*>(found->second);
    }

private:
    struct IdHash {
        size_t operator()(const QEL::UTF8String& id) const
        {
            return std::hash<std::string_view>()({id.Value(), id.Bytes()});
        }
    };

    /// Objects are indexed when they are first searched for, so that a host that only walks them pays
    /// nothing for it. Of several with one id the last is found.
    void IndexNewObjects() const
    {
        m_byId.reserve(m_objects.size());
        for (; m_indexed < m_objects.size(); ++m_indexed) {
            const QEL::IObject* object = m_objects[m_indexed].get();
            m_byId[object->Id()] = object;
        }
    }

    std::vector<std::unique_ptr<QEL::IObject>> m_objects;
    // A model may hold hundreds of thousands of objects, and a tree of them would miss the cache at each
    // step of every lookup.
    mutable std::unordered_map<QEL::UTF8String, const QEL::IObject*, IdHash> m_byId;
    mutable size_t m_indexed = 0;
};

} // namespace example
