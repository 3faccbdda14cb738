# pipwall_use(<target> PUBLIC|PRIVATE <pkg-config module>...)
# Links system libraries.
function(pipwall_use target scope)
    foreach(module IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER ${module} name)
        if(NOT TARGET PkgConfig::${name})
            pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${module})
        endif()
        target_link_libraries(${target} ${scope} PkgConfig::${name})
    endforeach()
endfunction()

# pipwall_library(<target> <prefix> [<folder>])
# A static library of every source under the folder (default: the current one) but main.cpp. Its headers are included
# as "<prefix>/...", and only by the targets that link it, which keeps the layers from reaching upwards.
function(pipwall_library target prefix)
    cmake_path(ABSOLUTE_PATH ARGN OUTPUT_VARIABLE folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources})

    set(include_root ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET prefix PARENT_PATH parent)
    file(MAKE_DIRECTORY ${include_root}/${parent})
    file(CREATE_LINK ${folder} ${include_root}/${prefix} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${include_root})
endfunction()
