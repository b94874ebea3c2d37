/*
 * Puts payload text together from pieces that nest: components go into assets and links, and these
 * into a payload, which HandPayload writes to a directory of its own for a reader to load. The
 * pieces are pasted in as they are, without escaping, so a name must not hold a bare quote or
 * backslash, and a value can be made wrong on purpose.
 */
#pragma once

#include "support/framework.h"
#include "support/temp_directory.h"

#include <qel/kvx/kvx.h>

#include <read_exchange/collector.h>

#include <string>
#include <vector>

// Pieces of payload text with every name spelled out, so that they check the reader without the writer.

namespace QEL::test {

// A comma is set once there is text: "a" and "b" give "a,b", and an empty list gives an empty
// text.
inline std::string Join(const std::vector<std::string>& items)
{
    std::string joined;
    for (const auto& item : items)
        joined += (joined.empty() ? "" : ",") + item;
    return joined;
}

// Gives a member, a key with its value, and not an object by itself, so that it can stand in the
// insert lists of Asset and Link.
inline std::string Component(const std::string& word, const std::string& content)
{
    return R"("quendal.design:components.)" + word + R"(-1.0.0":)" + content;
}

inline std::string Named(const std::string& name)
{
    return Component("base", R"({"objectInfo":{"String":{"name":")" + name + R"("}}})");
}

inline std::string GeometryOf(const std::string& kind)
{
    return Component("geometry", R"({"geometry":{"quendal.design:geometry.)" + kind + R"(-1.0.0":{}}})");
}

/// A range of revision 1 of a pack.
inline std::string Range(const std::string& pack, const std::string& start, const std::string& end)
{
    // The bounds go in without quotes, so a test can put null in the place of a number.
    return R"("quendal.data:binary.reference.component-1.0.0":{"binary_reference":{"String":{"id":")" + pack +
           R"(","revision":"1"},"Uint32":{"start":)" + start + R"(,"end":)" + end + "}}}";
}

inline std::string Marked(const std::string& word, const std::string& key, const std::string& value)
{
    return Component(word, R"({")" + key + R"(":{"Bool":{"value":)" + value + "}}}");
}

inline std::string Asset(const std::string& id, const std::string& type,
                         const std::vector<std::string>& components = {}, const std::string& hash = "")
{
    return R"({"customId":")" + id + R"(","type":"quendal.design:assets.)" + type +
           R"(-1.0.0","externalComponentHash":")" + hash + R"(","components":{"insert":{)" +
           Join(components) + "}}}";
}

inline std::string Link(const std::string& from, const std::string& to, const std::string& type = "reference",
                        const std::vector<std::string>& markings = {})
{
    // Without markings the link has no components member at all, rather than an empty one.
    return R"({"type":"quendal.design:relationship.)" + type + R"(-1.0.0","from":{"asset":{"id":")" + from +
           R"("}},"to":{"asset":{"id":")" + to + R"("}})" +
           (markings.empty() ? "" : R"(,"components":{"insert":{)" + Join(markings) + "}}") + "}";
}

/// A request whose root is the asset "root".
inline std::string Payload(const std::vector<std::string>& assets, const std::vector<std::string>& links = {})
{
    return R"({"root":"root","assets":{"insert":[)" + Join(assets) + R"(]},"relationships":{"insert":[)" +
           Join(links) + "]}}";
}

/// A reader of a payload text, ready to load. Its directory's parent is private too.
struct HandPayload {
    explicit HandPayload(const std::string& text)
    {
        // The reader already holds the path here, although the file does not exist yet, so it must
        // not need the file before it is asked for something.
        std::filesystem::create_directory(directory);
        WriteFile(directory / "hand.json", text);
        reader.SetEventManager(&events);
        reader.SetObjectCollector(&model);
    }

    /// Throws unless there is such an object.
    template <typename Kind = IObject>
    const Kind& Get(const char* id) const
    {
        const Kind* object = model.Find<Kind>(id);
        if (!object)
            throw std::logic_error(std::string("no such object: ") + id);
        return *object;
    }

    std::vector<std::string> ObjectIds() const
    {
        std::vector<std::string> ids;
        for (const auto& object : model.Objects())
            ids.emplace_back(object->Id().Value());
        return ids;
    }

    // The members build on each other in this order: the directory lies in the parent, and the
    // reader is given a path in the directory.
    TempDirectory parent;
    std::filesystem::path directory = parent.Path() / "payload";
    EventRecorder events;
    example::Collector model;
    KVXReaderUtil reader{KVXStringUtil::ToWString((directory / "hand.json").string())};
};

} // namespace QEL::test
