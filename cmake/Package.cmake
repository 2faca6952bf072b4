# What `cmake --install` puts in place: the libraries, their headers, and the files that find_package reads.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(libraries kivcore kivnet quelm kivui kivscripting kivworkspace)
set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/kivworkspace)

set_target_properties(${libraries} PROPERTIES INSTALL_RPATH $ORIGIN)
install(TARGETS ${libraries} EXPORT kivworkspace INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY platform/ src/ TYPE INCLUDE FILES_MATCHING PATTERN *.h PATTERN assets EXCLUDE PATTERN internal EXCLUDE)

install(EXPORT kivworkspace NAMESPACE kivworkspace:: FILE kivworkspaceTargets.cmake DESTINATION ${package_folder})
write_basic_package_version_file(kivworkspaceConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/kivworkspaceConfig.cmake ${PROJECT_BINARY_DIR}/kivworkspaceConfigVersion.cmake
    DESTINATION ${package_folder})
