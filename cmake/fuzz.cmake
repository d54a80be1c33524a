# libFuzzer targets: fuzz/<name>.cpp becomes the program fuzz_<name>, with its
# seed inputs in fuzz/corpus/<name>/. A build of its own, with clang:
#   cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DHX_FUZZ=ON \
#         -DHX_BUILD_UI=OFF -DHX_BUILD_BENCH=OFF
#   cmake --build build-fuzz --target hx_fuzz
option(HX_FUZZ "Build the libFuzzer targets under fuzz/ (clang only)" OFF)
if(NOT HX_FUZZ)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "HX_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

# Every program of this build runs under AddressSanitizer and
# UndefinedBehaviorSanitizer, and any finding stops it; the engine libraries
# also carry libFuzzer's coverage instrumentation.
set(hx_fuzz_sanitize -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
get_property(hx_targets DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
foreach(t ${hx_targets})
  get_target_property(type ${t} TYPE)
  if(type STREQUAL "STATIC_LIBRARY" OR type STREQUAL "EXECUTABLE")
    target_compile_options(${t} PRIVATE ${hx_fuzz_sanitize})
    target_link_options(${t} PRIVATE ${hx_fuzz_sanitize})
  endif()
  if(type STREQUAL "STATIC_LIBRARY")
    target_compile_options(${t} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endforeach()

add_custom_target(hx_fuzz)
file(GLOB hx_fuzz_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
foreach(src ${hx_fuzz_srcs})
  get_filename_component(name ${src} NAME_WE)
  add_executable(fuzz_${name} ${src})
  target_link_libraries(fuzz_${name} PRIVATE hx_destiny)
  target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
                                              -fno-omit-frame-pointer)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  add_dependencies(hx_fuzz fuzz_${name})
endforeach()
