# Defines kivworkspace::kivworkspace, which brings the platform libraries, Boost and Qt Widgets with it.

include(CMakeFindDependencyMacro)
find_dependency(Threads)
find_dependency(Boost 1.74 COMPONENTS thread)
find_dependency(Qt6 6.4 COMPONENTS Widgets)

include(${CMAKE_CURRENT_LIST_DIR}/kivworkspaceTargets.cmake)
