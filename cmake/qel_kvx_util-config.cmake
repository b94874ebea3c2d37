include(CMakeFindDependencyMacro)

find_dependency(Threads)
find_dependency(OpenSSL)
find_dependency(Boost)
find_dependency(cpprestsdk CONFIG)

include(${CMAKE_CURRENT_LIST_DIR}/qel_kvx_util-targets.cmake)
