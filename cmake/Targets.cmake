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

# trove_tests(NAME [LINK target...] [EXCLUDE path...] [SHARDS count]) makes the program NAME_tests. CTest runs a slow
# one as several shards side by side.
function(trove_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SHARDS" "LINK;EXCLUDE")
    trove_sources(sources ${arg_EXCLUDE})
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE ${arg_LINK} test_support GTest::gmock_main)
    if(NOT arg_SHARDS)
        add_test(NAME ${name} COMMAND ${name}_tests)
        return()
    endif()
    foreach(shard RANGE 1 ${arg_SHARDS})
        math(EXPR index "${shard} - 1")
        add_test(NAME ${name}.${shard} COMMAND ${name}_tests)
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
