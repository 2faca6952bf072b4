# What every target of the project is made with.

set(KIV_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <mutex> <optional> <set> <string>
    <unordered_map> <variant> <vector> <boost/function.hpp> <boost/intrusive_ptr.hpp> <boost/shared_ptr.hpp>)

# kiv_sources(<variable> <folder>): every source file below the folder. In a unity build the files of each folder are
# compiled as one, so the names in their unnamed namespaces must differ.
function(kiv_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH group)
        cmake_path(RELATIVE_PATH group BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        string(MAKE_C_IDENTIFIER ${group} group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# kiv_precompile(<target> [<header>...]): precompiles the standard headers and the given ones.
function(kiv_precompile target)
    if(KIV_PRECOMPILE_HEADERS)
        target_precompile_headers(${target} PRIVATE ${KIV_STANDARD_HEADERS} ${ARGN})
    endif()
endfunction()

# kiv_precompile_like(<target> <other>): shares the precompiled headers of a target that is built the same way.
function(kiv_precompile_like target other)
    if(KIV_PRECOMPILE_HEADERS)
        target_precompile_headers(${target} REUSE_FROM ${other})
    endif()
endfunction()

# kiv_embed_resources(<target> <module> <folder>): compiles the files below the folder into the target. At run time
# they are the module's entries in <kivcore/utility/EmbeddedFiles.h>, under their paths relative to the folder.
function(kiv_embed_resources target module folder)
    cmake_path(ABSOLUTE_PATH folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${module}_resources.cpp)
    set(script ${PROJECT_SOURCE_DIR}/cmake/EmbedFiles.cmake)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DMODULE=${module} -DFOLDER=${folder} -DOUTPUT=${output} -P ${script}
        DEPENDS ${files} ${script}
        COMMENT "Embedding the resources of ${module}")
    target_sources(${target} PRIVATE ${output})
endfunction()

# kiv_compile_by_folder(<directory>...): with CMAKE_UNITY_BUILD, has the targets of those directories use the groups that
# kiv_sources made. Most of the compiler's time goes into headers, which a folder's files share.
function(kiv_compile_by_folder)
    foreach(directory IN LISTS ARGN)
        get_directory_property(targets DIRECTORY ${directory} BUILDSYSTEM_TARGETS)
        set_target_properties(${targets} PROPERTIES UNITY_BUILD_MODE GROUP)
    endforeach()
endfunction()
