# plankor_sources(<variable>): every .cpp file below the current folder.
function(plankor_sources variable)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# plankor_publish(<target> <prefix>): makes the current folder's headers "<prefix>/..." to the target and
# to whatever links it, and to nothing else. The repository's root is on no include path, so an include
# that points up the layers fails to build.
function(plankor_publish target prefix)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${prefix} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# plankor_needs_assets(<target>): building the target brings the assets up to date too. The sanitized tree
# bakes none: it reads those of the plain tree above it.
function(plankor_needs_assets target)
    if(NOT PLANKOR_SANITIZE)
        add_dependencies(${target} assets)
    else()
        file(CREATE_LINK ../assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
    endif()
endfunction()
