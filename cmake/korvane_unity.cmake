# Unity builds: the .cpp files of one folder are compiled as one translation unit, so the headers
# they share are parsed once instead of once per file. A group is a whole folder, never more or less:
# a new file meets exactly the files next to it, and a name clash in an anonymous namespace shows up
# in the folder its author works in, whatever is added elsewhere.
option(KORVANE_UNITY "Compile the .cpp files of each folder together (faster cold builds)" OFF)
# Files compiled alone, relative to the source root: each has a helper in its anonymous namespace
# whose name another file of its folder uses too.
set(korvane_unity_alone
  app/ui/loading_page.cpp
  app/ui/status_chip.cpp
  app/shell/load_page/keyboard_status_view.cpp
  tests/model/behavior_checks_texts_test.cpp
  tests/model/behavior_raw_round_trip_test.cpp
  tests/model/behavior_type_test.cpp
  tests/model/keys_ascii_code_map_test.cpp
  tests/model/verify_test.cpp
  tests/keyboard/presets_repository_test.cpp
  tests/editor/drawing_keycap_outline_test.cpp
  tests/editor/drawing_keycap_source_test.cpp
  tests/editor/drawing_keycap_style_test.cpp
  tests/editor/page_header_test.cpp
  tests/shell/update_dialog_test.cpp
  tests/shell/update_document_test.cpp
  tests/shell/update_repository_test.cpp
  tests/shell/update_status_source_test.cpp)

function(korvane_unity_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    korvane_unity_targets(${sub} sub_targets)
    list(APPEND targets ${sub_targets})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(korvane_unity_apply)
  if(NOT KORVANE_UNITY)
    return()
  endif()
  korvane_unity_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(target_dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    set(by_folder "")
    foreach(src ${sources})
      if(NOT src MATCHES "\\.cpp$")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${target_dir} NORMALIZE OUTPUT_VARIABLE abs)
      cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${abs} NORMALIZE inside)
      cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${abs} NORMALIZE generated)
      if(NOT inside OR generated)
        continue() # generated sources stay alone
      endif()
      file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${abs})
      if(rel IN_LIST korvane_unity_alone)
        continue()
      endif()
      cmake_path(GET rel PARENT_PATH folder)
      string(MAKE_C_IDENTIFIER "${folder}" key)
      list(APPEND files_${key} ${abs})
      list(APPEND by_folder ${key})
    endforeach()
    list(REMOVE_DUPLICATES by_folder)
    set(grouped FALSE)
    foreach(key ${by_folder})
      list(LENGTH files_${key} count)
      if(count LESS 2)
        unset(files_${key})
        continue()
      endif()
      set_source_files_properties(${files_${key}} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${key})
      set(grouped TRUE)
      unset(files_${key})
    endforeach()
    if(grouped)
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
      if(target MATCHES "^tests_")
        # A test fixture in an anonymous namespace is fine in its own .cpp file; GCC warns about it
        # only because the unity file includes that .cpp like a header.
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
      endif()
    endif()
  endforeach()
endfunction()
