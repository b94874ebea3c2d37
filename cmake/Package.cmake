# The relocatable package that find_package(qel_kvx_util CONFIG) reads.

include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/qel_kvx_util)

write_basic_package_version_file(qel_kvx_util-config-version.cmake COMPATIBILITY SameMajorVersion)
install(EXPORT qel_kvx_util NAMESPACE qel:: FILE qel_kvx_util-targets.cmake DESTINATION ${package_dir})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/qel_kvx_util-config.cmake
              ${PROJECT_BINARY_DIR}/qel_kvx_util-config-version.cmake
        DESTINATION ${package_dir})
