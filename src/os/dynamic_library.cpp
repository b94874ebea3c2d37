#include "os/dynamic_library.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <utility>

namespace QEL::os {
namespace {

constexpr int kOpenMode = RTLD_NOW | RTLD_LOCAL;

// The directory of the library or program that holds this code, with its slash; empty if it is unknown.
std::string FindOwnDirectory()
{
    Dl_info info;
    void* entry = nullptr;
    if (!dladdr1(&kOpenMode, &info, &entry, RTLD_DL_LINKMAP))
        return {};
    // The loader has no name for the program itself.
    const std::filesystem::path name = static_cast<link_map*>(entry)->l_name;
    std::error_code ignored;
    return (name.empty() ? std::filesystem::read_symlink("/proc/self/exe", ignored)
                         : std::filesystem::absolute(name, ignored))
        .remove_filename();
}

// A RUNPATH would not do: it counts only for the caller of dlopen, which under a sanitizer is its runtime.
// The directory is found at load, before the host can leave the one that a relative name starts from.
const std::string kOwnDirectory = FindOwnDirectory();

} // namespace

DynamicLibrary::DynamicLibrary(const std::string& path)
{
    // To dlopen, an empty path means the program.
    if (path.empty())
        return;
    const bool isBareName = path.find('/') == std::string::npos;
    if (!isBareName || !Open(kOwnDirectory + path))
        Open(path);
}

void* DynamicLibrary::Symbol(const char* name) const
{
    return dlsym(m_handle.get(), name);
}

void DynamicLibrary::KeepLoaded() const
{
    const Handle marked(dlopen(m_path.c_str(), kOpenMode | RTLD_NOLOAD | RTLD_NODELETE));
}

bool DynamicLibrary::Open(std::string path)
{
    m_path = std::move(path);
    m_handle.reset(dlopen(m_path.c_str(), kOpenMode));
    return IsOpen();
}

void DynamicLibrary::Closer::operator()(void* handle) const
{
    dlclose(handle);
}

} // namespace QEL::os
