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
