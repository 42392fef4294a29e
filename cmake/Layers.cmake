# plankor_glob(<variable> <folder> <pattern> [FOLDERS <variable>]): the files below the folder that match the
# pattern, relative to it, and the folder with every folder below it. Adding, removing or renaming a file
# changes the folder that holds it, and CMake runs again at the next build; a build with nothing to do checks
# the folders without a word, as a glob with CONFIGURE_DEPENDS would not.
function(plankor_glob variable folder pattern)
    cmake_parse_arguments(PARSE_ARGV 3 glob "" FOLDERS "")
    file(GLOB_RECURSE found RELATIVE ${folder} ${folder}/${pattern})
    file(GLOB_RECURSE entries LIST_DIRECTORIES true ${folder}/*)
    set(folders ${folder})
    foreach(entry IN LISTS entries)
        if(IS_DIRECTORY ${entry})
            list(APPEND folders ${entry})
        endif()
    endforeach()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folders})
    set(${variable} ${found} PARENT_SCOPE)
    if(glob_FOLDERS)
        set(${glob_FOLDERS} ${folders} PARENT_SCOPE)
    endif()
endfunction()

# plankor_sources(<variable>): every .cpp file below the current folder.
function(plankor_sources variable)
    plankor_glob(found ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    list(TRANSFORM found PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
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
