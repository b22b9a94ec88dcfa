find_package(Qt6 6.4 REQUIRED COMPONENTS Quick Network Svg Multimedia DBus)

list(APPEND CMAKE_AUTOMOC_MACRO_NAMES RECORD ROW)
set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

# One precompiled header of system headers serves every folder; its users must be compiled with the same flags.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pch.cpp CONTENT "")
add_library(pch STATIC ${PROJECT_BINARY_DIR}/pch.cpp)
set_target_properties(pch PROPERTIES AUTOMOC OFF)
target_link_libraries(pch PUBLIC Qt6::Quick Qt6::Network Qt6::Svg)
target_precompile_headers(pch PRIVATE <algorithm> <chrono> <cmath> <functional> <memory> <optional> <ranges>
                          <QAbstractListModel> <QColor> <QDateTime> <QDebug> <QPointer> <QQmlEngine> <QQuickItem>)

# dunvarel_module(Name [folder...]): makes the current folder one library and the QML module Dunvarel.Name,
# standing on the given folders.
function(dunvarel_module name)
  string(TOLOWER ${name} target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
  list(FILTER sources EXCLUDE REGEX "/main.cpp$")
  file(GLOB_RECURSE layouts CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)

  # Subfolders only order the sources: in the module every layout is "Name/File".
  foreach(layout IN LISTS layouts)
    cmake_path(GET layout FILENAME alias)
    file(STRINGS ${layout} singleton REGEX "^pragma Singleton" LIMIT_COUNT 1)
    set_source_files_properties(${layout} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    if(singleton)
      set_source_files_properties(${layout} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endif()
  endforeach()

  # AUTOMOC watches only the files that it has already seen, so a new one has to make it run again.
  if(NOT "${sources}" STREQUAL "${${target}_KNOWN_SOURCES}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    set(${target}_KNOWN_SOURCES "${sources}" CACHE INTERNAL "")
  endif()

  set(dependencies QtQuick)
  if(core IN_LIST ARGN)
    list(APPEND dependencies Dunvarel.Core)
  endif()

  # Layouts are compiled ahead for the builds that players get, which saves compiling each one as it is first shown;
  # debug builds skip it, to build sooner.
  if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    set(cachegen NO_CACHEGEN)
  endif()

  qt_add_library(${target} STATIC)
  qt_add_qml_module(${target} URI Dunvarel.${name} VERSION 1.0 RESOURCE_PREFIX /qt/qml ${cachegen} NO_LINT
                    IMPORT_PATH ${QT_QML_OUTPUT_DIRECTORY}
                    DEPENDENCIES ${dependencies} SOURCES ${sources} QML_FILES ${layouts})
  target_link_libraries(${target} PUBLIC pch ${ARGN})
  target_precompile_headers(${target} REUSE_FROM pch)

  # The generated type registration includes headers by their bare names.
  foreach(source IN LISTS sources)
    cmake_path(GET source PARENT_PATH folder)
    list(APPEND folders ${folder})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  target_include_directories(${target} PRIVATE ${folders})
endfunction()

# dunvarel_resources(target name base pattern...): compiles the matching files under base in, as ":/PATH".
function(dunvarel_resources target name base)
  list(TRANSFORM ARGN PREPEND ${base}/)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
  qt_add_resources(${target} ${name} PREFIX / BASE ${base} FILES ${files})
endfunction()
