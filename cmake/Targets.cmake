# A folder is a target: its sources are all the .cpp files below it, but for those in the subfolders or files named
# after EXCLUDE.
function(trove_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    foreach(excluded IN LISTS ARGN)
        list(FILTER sources EXCLUDE REGEX "^${excluded}(/|$)")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# trove_library(NAME [PUBLIC target...] [PRIVATE target...] [EXCLUDE path...])
function(trove_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE;EXCLUDE")
    trove_sources(sources ${arg_EXCLUDE})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# trove_tests(NAME [LINK target...] [EXCLUDE path...] [SHARDS count] [LONG pattern]) makes the program NAME_tests.
# CTest runs a slow one as several shards side by side. The tests that the GoogleTest filter LONG matches run apart,
# as NAME.long with the label "long", for up to an hour.
function(trove_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SHARDS;LONG" "LINK;EXCLUDE")
    trove_sources(sources ${arg_EXCLUDE})
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE ${arg_LINK} test_support GTest::gmock_main)
    set(filter)
    if(arg_LONG)
        set(filter --gtest_filter=-${arg_LONG})
        add_test(NAME ${name}.long COMMAND ${name}_tests --gtest_filter=${arg_LONG})
        set_tests_properties(${name}.long PROPERTIES LABELS long TIMEOUT 3600)
    endif()
    if(NOT arg_SHARDS)
        add_test(NAME ${name} COMMAND ${name}_tests ${filter})
        return()
    endif()
    foreach(shard RANGE 1 ${arg_SHARDS})
        math(EXPR index "${shard} - 1")
        add_test(NAME ${name}.${shard} COMMAND ${name}_tests ${filter})
        set_tests_properties(${name}.${shard} PROPERTIES
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${arg_SHARDS};GTEST_SHARD_INDEX=${index}")
    endforeach()
endfunction()

# trove_benchmarks(NAME [LINK target...]) makes the program NAME_benchmarks.
function(trove_benchmarks name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK")
    trove_sources(sources)
    add_executable(${name}_benchmarks ${sources})
    target_link_libraries(${name}_benchmarks PRIVATE ${arg_LINK} benchmark::benchmark_main)
endfunction()

# Adds the named folders of a parent, or all of them, as far as they have a CMakeLists.txt.
function(trove_add_folders parent)
    file(GLOB lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/${parent} ${parent}/*/CMakeLists.txt)
    list(TRANSFORM lists REPLACE "/CMakeLists.txt" "" OUTPUT_VARIABLE present)
    if(NOT ARGN)
        set(ARGN ${present})
    endif()
    foreach(folder IN LISTS ARGN)
        if(folder IN_LIST present)
            add_subdirectory(${parent}/${folder})
        endif()
    endforeach()
endfunction()

# trove_check_layers(FOLDER...) fails the configuration where a folder's target, or a target of its subfolders
# (named FOLDER_something), links to a folder above it, given from the bottom up as trove_add_folders(src ...) takes
# them; where a target of platform, model or catalogue, which draw nothing, links to one that draws; or where a target
# outside engine, platform's window side and launch links to SDL, GL, FreeType, HarfBuzz or JNI. Only what a target
# itself links counts: the catalogue that the model passes on to the link line is not the model's to use.
function(trove_check_layers)
    set(windowless platform model catalogue)
    set(heavy "^(SDL2|PkgConfig::GLES|Freetype|harfbuzz|JNI)")
    get_property(directories DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
    list(FILTER directories INCLUDE REGEX "^${PROJECT_SOURCE_DIR}/src/")
    set(targets)
    while(directories)
        list(POP_FRONT directories directory)
        get_property(found DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
        get_property(below DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
        list(APPEND targets ${found})
        list(APPEND directories ${below})
    endwhile()
    foreach(target IN LISTS targets)
        string(REGEX REPLACE "_.*" "" folder ${target})
        list(FIND ARGN ${folder} rank)
        if(rank EQUAL -1)
            continue()
        endif()
        set(draws YES)
        if(folder IN_LIST windowless AND target STREQUAL folder)
            set(draws NO)
        endif()
        get_target_property(links ${target} LINK_LIBRARIES)
        if(NOT links)
            continue()
        endif()
        foreach(link IN LISTS links)
            if(link MATCHES "${heavy}" AND NOT folder MATCHES "^(engine|platform|launch)$")
                message(FATAL_ERROR "${target} links ${link}, which only engine, platform and launch may see")
            elseif(link MATCHES "${heavy}" AND NOT draws)
                message(FATAL_ERROR "${target} links ${link}, but ${folder} draws nothing")
            endif()
            if(NOT TARGET ${link} OR link MATCHES "::")
                continue()
            endif()
            string(REGEX REPLACE "_.*" "" linked ${link})
            list(FIND ARGN ${linked} linkedRank)
            if(linkedRank EQUAL -1)
                continue()
            elseif(linkedRank GREATER rank)
                message(FATAL_ERROR "${target} links ${link}, from ${linked}, above ${folder}")
            elseif(NOT draws AND NOT (linked IN_LIST windowless AND link STREQUAL linked))
                message(FATAL_ERROR "${target} links ${link}, which draws, but ${folder} draws nothing")
            endif()
        endforeach()
    endforeach()
endfunction()

# trove_playthrough(TARGET) gives a program the player of the whole-game tests (tests/play/Playthrough), with the
# scripted activity that stands in for the ads and the store page, and the level tools' solver, which finds the taps
# for a board that the game has shuffled.
function(trove_playthrough target)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/play/Playthrough.cpp
                                     ${PROJECT_SOURCE_DIR}/tests/app/ScriptedActivity.cpp
                                     ${PROJECT_SOURCE_DIR}/tools/leveltool/Playground.cpp
                                     ${PROJECT_SOURCE_DIR}/tools/leveltool/Solver.cpp)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/play ${PROJECT_SOURCE_DIR}/tests/app
                                                  ${PROJECT_SOURCE_DIR}/tools/leveltool)
endfunction()
