# Each folder is one target, made of the .cpp files that stand directly in it.

# Adds every folder below `root` that has a CMakeLists.txt.
function(vardune_add_folders root)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${root}/CMakeLists.txt")
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory("${folder}")
  endforeach()
endfunction()

# vardune_library(<name> <libraries it uses>...): all of the folder but its main.cpp.
function(vardune_library name)
  file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# `programs` stands for everything that a user starts or that a program reads from beside itself.
add_custom_target(programs)

# vardune_program(<name> <libraries it uses>...): the folder's main.cpp as bin/<name>, with
# help/<NAME>.HLP beside it when there is one.
function(vardune_program name)
  add_executable(${name} main.cpp)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
  target_link_libraries(${name} PRIVATE ${ARGN})
  add_dependencies(programs ${name})
  string(TOUPPER "${name}.HLP" help)
  file(GLOB help_file CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/help/${help}")
  if(help_file)
    configure_file("${help_file}" "${PROJECT_BINARY_DIR}/bin/${help}" COPYONLY)
  endif()
endfunction()

# vardune_test(<name> <libraries it uses>...): the folder's tests as one executable.
function(vardune_test name)
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} test_support GTest::gmock_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 300 LABELS ${name} ENVIRONMENT VARDUNE_DISPLAY=script)
endfunction()

# `benchmarks` builds them all.
add_custom_target(benchmarks)

# vardune_benchmark(<name> <libraries it uses>...): the folder's benchmarks as bench-bin/<name>.
function(vardune_benchmark name)
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES
                        RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bench-bin")
  target_link_libraries(${name} PRIVATE ${ARGN} test_support benchmark::benchmark_main)
  add_dependencies(benchmarks ${name})
endfunction()

# `fuzzers` builds them all.
add_custom_target(fuzzers)

# vardune_fuzzers(<libraries they use>...): each .cpp file of the folder as fuzz-bin/<name>, a
# target for libFuzzer.
function(vardune_fuzzers)
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  foreach(source IN LISTS sources)
    cmake_path(GET source STEM name)
    add_executable(fuzz_${name} ${source})
    set_target_properties(fuzz_${name} PROPERTIES OUTPUT_NAME ${name}
                          RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/fuzz-bin")
    target_include_directories(fuzz_${name} PRIVATE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(fuzz_${name} PRIVATE ${ARGN})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers fuzz_${name})
  endforeach()
endfunction()
