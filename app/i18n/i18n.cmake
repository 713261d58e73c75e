# The text tables are data (i18n/data); their typed access and compiled form are generated at
# build time, and the generator fails the build when the two languages disagree.
get_target_property(_i18n_sources app_i18n SOURCES)
list(FILTER _i18n_sources EXCLUDE REGEX "/i18n/(format|generator)/")
set_property(TARGET app_i18n PROPERTY SOURCES ${_i18n_sources})

add_library(app_i18n_format STATIC
  i18n/format/text_table_file.cpp i18n/format/text_table_file.h
  i18n/format/text_model.cpp i18n/format/text_model.h)
target_include_directories(app_i18n_format PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

add_executable(korvane_text_generator
  i18n/generator/generate_texts_main.cpp
  i18n/generator/text_code_generator.cpp i18n/generator/text_code_generator.h)
target_link_libraries(korvane_text_generator PRIVATE app_i18n_format)

set(_i18n_data ${CMAKE_CURRENT_SOURCE_DIR}/i18n/data)
set(_i18n_out ${CMAKE_CURRENT_BINARY_DIR}/i18n_generated/i18n)
set(_i18n_generated
  ${_i18n_out}/text_kinds.h
  ${_i18n_out}/translation_sections.h
  ${_i18n_out}/translation_sections.cpp
  ${_i18n_out}/text_tables.cpp)
add_custom_command(
  OUTPUT ${_i18n_generated}
  COMMAND korvane_text_generator ${_i18n_data}/parameters.txt ${_i18n_data}/en.txt ${_i18n_data}/ja.txt ${_i18n_out}
  DEPENDS korvane_text_generator ${_i18n_data}/parameters.txt ${_i18n_data}/en.txt ${_i18n_data}/ja.txt
  COMMENT "Generating the text tables"
  VERBATIM)
target_sources(app_i18n PRIVATE ${_i18n_generated})
target_include_directories(app_i18n PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/i18n_generated)
# Tests read the data files through the same reader as the generator.
target_link_libraries(app_i18n PUBLIC app_i18n_format)
