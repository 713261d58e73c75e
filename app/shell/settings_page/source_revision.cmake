# The short id of the commit the sources are at when the build is configured, for the version row;
# "-" when they are no git checkout of their own (a tarball, or a folder inside another repository).
set(korvane_source_revision "-")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} rev-parse --show-toplevel --short HEAD
    OUTPUT_VARIABLE git_answer RESULT_VARIABLE git_result ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(git_result EQUAL 0)
    string(REPLACE "\n" ";" git_answer "${git_answer}")
    list(GET git_answer 0 git_top)
    list(GET git_answer 1 git_commit)
    file(REAL_PATH ${git_top} git_top)
    file(REAL_PATH ${PROJECT_SOURCE_DIR} source_top)
    if(git_top STREQUAL source_top AND git_commit MATCHES "^[0-9a-f]+$")
      set(korvane_source_revision ${git_commit})
    endif()
  endif()
endif()
message(STATUS "Source revision: ${korvane_source_revision}")
# Only the card that shows it is rebuilt when it changes.
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/shell/settings_page/application_information_card.cpp
  PROPERTIES COMPILE_DEFINITIONS KORVANE_SOURCE_REVISION="${korvane_source_revision}")
