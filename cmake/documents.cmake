# The program's documents, encoded into god/ beside the program at build time.
# hx_godenc checks every file it writes (see tools/godenc/main.cpp); it needs
# only the engine library that holds the codec, not Qt.
add_executable(hx_godenc ${CMAKE_SOURCE_DIR}/tools/godenc/main.cpp)
target_link_libraries(hx_godenc PRIVATE hx_shell)
set_target_properties(hx_godenc PROPERTIES AUTOMOC OFF)

# Source file in data/documents -> god/<its name>.god (readme.htm -> readme.god).
set(hx_document_sources
    奇门理论.txt 命理基础.txt 三世因果劝世文.txt
    符咒心得.htm 祝由须知.htm 使用说明.htm readme.htm)
set(hx_documents)
foreach(src ${hx_document_sources})
  get_filename_component(stem ${src} NAME_WLE)
  set(in ${CMAKE_SOURCE_DIR}/data/documents/${src})
  set(out ${CMAKE_BINARY_DIR}/god/${stem}.god)
  add_custom_command(OUTPUT ${out}
                     COMMAND hx_godenc ${in} ${out}
                     DEPENDS hx_godenc ${in}
                     COMMENT "Encoding god/${stem}.god"
                     VERBATIM)
  list(APPEND hx_documents ${out})
endforeach()
add_custom_target(hx_documents ALL DEPENDS ${hx_documents})
add_dependencies(hengxuan hx_documents)
