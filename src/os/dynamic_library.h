#pragma once

#include <memory>
#include <string>

namespace QEL::os {

/// A shared library, open for as long as the object lives.
class DynamicLibrary {
public:
    /// Opens the library at a UTF-8 path. A bare file name is looked for beside the library or program
    /// that holds this code, and then wherever the system looks.
    explicit DynamicLibrary(const std::string& path);

    /// Whether it could be opened. The other operations need that.
    bool IsOpen() const { return m_handle != nullptr; }

    /// The address of an exported symbol, or null.
    void* Symbol(const char* name) const;

    /// Keeps the library in memory until the process ends, which makes opening it again cheap.
    void KeepLoaded() const;

private:
    struct Closer {
        void operator()(void* handle) const;
    };
    using Handle = std::unique_ptr<void, Closer>;

    bool Open(std::string path);

    std::string m_path;
    Handle m_handle;
};

} // namespace QEL::os
