set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Every library also goes into the shared library that Java loads.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Besides the usual gains, this keeps our own rand, srand and atof away from the system's libraries.
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
# At any optimisation the C headers would inline atof into a call of strtod, past our own definition.
add_compile_definitions(__NO_INLINE__)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

add_compile_options(-Wall -Wextra -Wpedantic -Woverloaded-virtual)
# Settings structs are filled by designated initialisers that leave the defaults out.
add_compile_options(-Wno-missing-field-initializers)
# GCC 12 sees overlapping copies in plain std::string concatenation.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
add_compile_definitions($<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)

if(TROVE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# The compiler cache comes with the check packages, so a machine that only builds the game may lack it.
find_program(TROVE_CCACHE ccache)
if(TROVE_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${TROVE_CCACHE})
endif()
find_program(TROVE_MOLD mold)
if(TROVE_MOLD AND (TROVE_TESTS OR TROVE_BENCHMARKS))
    add_link_options(-fuse-ld=mold)
endif()
