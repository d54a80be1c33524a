# The program folder's pictures are drawn at build time by our own generator
# into picture/ beside the program; they are not kept in the repository.
file(GLOB picgen_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/picgen/*.cpp)
list(REMOVE_ITEM picgen_srcs ${CMAKE_SOURCE_DIR}/tools/picgen/main.cpp)
add_library(hx_picgen_lib STATIC ${picgen_srcs})
target_include_directories(hx_picgen_lib PUBLIC ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(hx_picgen_lib PUBLIC hx_shell Qt6::Gui)
add_executable(hx_picgen ${CMAKE_SOURCE_DIR}/tools/picgen/main.cpp)
target_link_libraries(hx_picgen PRIVATE hx_picgen_lib)
set(hx_pictures ${CMAKE_BINARY_DIR}/picture/globe.wmf ${CMAKE_BINARY_DIR}/picture/qmgj.gif)
add_custom_command(OUTPUT ${hx_pictures}
                   COMMAND hx_picgen ${CMAKE_BINARY_DIR}/picture
                   DEPENDS hx_picgen VERBATIM)
add_custom_target(hx_pictures ALL DEPENDS ${hx_pictures})
add_dependencies(hengxuan hx_pictures)
