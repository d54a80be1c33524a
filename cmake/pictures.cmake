# The program folder's pictures are drawn at build time by our own generator
# into picture/ beside the program; they are not kept in the repository.
file(GLOB picgen_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/picgen/*.cpp)
list(REMOVE_ITEM picgen_srcs ${CMAKE_SOURCE_DIR}/tools/picgen/main.cpp)
add_library(hx_picgen_lib STATIC ${picgen_srcs})
target_include_directories(hx_picgen_lib PUBLIC ${CMAKE_SOURCE_DIR}/tools)
# The talisman pictures are titled from the catalogue.
target_link_libraries(hx_picgen_lib PUBLIC hx_talisman hx_shell Qt6::Gui)
add_executable(hx_picgen ${CMAKE_SOURCE_DIR}/tools/picgen/main.cpp)
target_link_libraries(hx_picgen PRIVATE hx_picgen_lib)

# Every file the generator writes, so that a changed generator (or catalogue)
# draws them all again.
set(hx_picture_dir ${CMAKE_BINARY_DIR}/picture)
set(hx_pictures ${hx_picture_dir}/globe.wmf ${hx_picture_dir}/qmgj.gif
                ${hx_picture_dir}/hand.png ${hx_picture_dir}/hengxuan.png)
foreach(frame a b c d)
  list(APPEND hx_pictures ${hx_picture_dir}/hxpj${frame}.gif)
endforeach()
foreach(n RANGE 0 249)
  string(LENGTH "${n}" digits)
  if(digits EQUAL 1)
    set(n "00${n}")
  elseif(digits EQUAL 2)
    set(n "0${n}")
  endif()
  list(APPEND hx_pictures ${hx_picture_dir}/${n}.jpg)
endforeach()
add_custom_command(OUTPUT ${hx_pictures}
                   COMMAND hx_picgen ${hx_picture_dir}
                   DEPENDS hx_picgen
                   COMMENT "Drawing the pictures of the program folder" VERBATIM)
add_custom_target(hx_pictures ALL DEPENDS ${hx_pictures})
add_dependencies(hengxuan hx_pictures)
