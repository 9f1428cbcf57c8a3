# How a source folder becomes a target. Sources are globbed, so adding a file needs no change here.

add_library(halcyra_common INTERFACE)
target_include_directories(halcyra_common INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(halcyra_common INTERFACE HALCYRA_VERSION="${PROJECT_VERSION}")
target_link_libraries(halcyra_common INTERFACE Qt5::Core Qt5::Gui Qt5::Qml Qt5::Quick Qt5::Positioning Qt5::Concurrent)

# Makes a target that only holds the precompiled form of `header`.
function(halcyra_precompiled_header name header)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${name} PRIVATE halcyra_common ${ARGN})
    target_precompile_headers(${name} PRIVATE ${header})
endfunction()

halcyra_precompiled_header(halcyra_pch ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)

function(halcyra_glob_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Compiles the current folder and its sub-folders into the shared library `library`.
#   LIBRARIES  what the folder needs beyond Qt Quick and the platform
#   EXCLUDE    a regular expression for sources that belong to another target
function(halcyra_folder library)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCLUDE" "LIBRARIES")
    halcyra_glob_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    if(NOT sources)
        return()
    endif()

    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(target ${library}_${folder})
    add_library(${target} OBJECT ${sources})
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
    target_link_libraries(${target} PRIVATE halcyra_platform ${arg_LIBRARIES})
    target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:${library},INCLUDE_DIRECTORIES>)
    target_precompile_headers(${target} REUSE_FROM halcyra_pch)
    target_sources(${library} PRIVATE $<TARGET_OBJECTS:${target}>)
    target_link_libraries(${library} PUBLIC ${arg_LIBRARIES})
endfunction()
