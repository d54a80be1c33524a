# The program's documents, encoded into god/ beside the program at build time.
# hx_godenc checks every file it writes (see tools/godenc/main.cpp); it needs
# only the engine library that holds the codec, not Qt.
add_executable(hx_godenc ${CMAKE_SOURCE_DIR}/tools/godenc/main.cpp)
target_link_libraries(hx_godenc PRIVATE hx_shell)
set_target_properties(hx_godenc PROPERTIES AUTOMOC OFF)
