# Precompiled headers for every C++ target of the build: the libraries under src/, the programs,
# the tests, the benchmarks and the fuzz targets. Nothing is listed per target: once the whole
# tree is configured, the targets are sorted into groups that compile with the same definitions
# and options (a precompiled header is only valid under the flags it was made with), each group
# precompiles one header from the headers its targets can reach (the standard library, the Qt
# modules they link, Qt Test, GoogleTest, the most included project headers) in one of its
# targets, and the group's other targets reuse it. A target added anywhere (project_gtest,
# project_qtest, kc_fuzz_target, add_library in an area folder) joins its group by itself.
#
# Every source file still includes what it uses: the precompiled header only saves parsing.
# -DKC_PRECOMPILED_HEADERS=OFF builds without it (e.g. to check that the includes are complete).
option(KC_PRECOMPILED_HEADERS "Precompile the Qt, test framework and most included headers" ON)

# A compiler cache reuses a clang precompiled header only without the build time stamped in it.
if(KC_PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  list(APPEND CMAKE_CXX_COMPILE_OPTIONS_CREATE_PCH -Xclang -fno-pch-timestamp)
endif()

# The headers, each behind what a target must reach for it: a target of the build (linked
# directly or through others) or "" for everyone. Kept to the headers most sources include.
set(KC_PCH_HEADERS
  "|<algorithm>" "|<array>" "|<cmath>" "|<functional>" "|<limits>" "|<memory>" "|<optional>"
  "|<string>" "|<utility>" "|<vector>"
  "Qt6::Core|<QString>" "Qt6::Core|<QStringList>" "Qt6::Core|<QList>" "Qt6::Core|<QHash>"
  "Qt6::Core|<QDir>" "Qt6::Core|<QFile>" "Qt6::Core|<QFileInfo>" "Qt6::Core|<QRegularExpression>"
  "Qt6::Core|<QCoreApplication>" "Qt6::Core|<QElapsedTimer>" "Qt6::Core|<QTimer>"
  "Qt6::Core|<QTemporaryDir>" "Qt6::Core|<QUrl>"
  "Qt6::Widgets|<QApplication>" "Qt6::Widgets|<QAction>" "Qt6::Widgets|<QCheckBox>"
  "Qt6::Widgets|<QComboBox>" "Qt6::Widgets|<QDialog>" "Qt6::Widgets|<QGridLayout>"
  "Qt6::Widgets|<QGroupBox>" "Qt6::Widgets|<QHBoxLayout>" "Qt6::Widgets|<QLabel>"
  "Qt6::Widgets|<QLineEdit>" "Qt6::Widgets|<QListWidget>" "Qt6::Widgets|<QMainWindow>"
  "Qt6::Widgets|<QMessageBox>" "Qt6::Widgets|<QMouseEvent>" "Qt6::Widgets|<QPlainTextEdit>"
  "Qt6::Widgets|<QPushButton>" "Qt6::Widgets|<QRadioButton>" "Qt6::Widgets|<QTableWidget>"
  "Qt6::Widgets|<QVBoxLayout>"
  "Qt6::Test|<QTest>"
  "GTest::gtest|<gtest/gtest.h>"
  "kc_common|\"common/calc_error.h\"" "kc_common|\"common/number_rules.h\""
  "kc_common|\"common/report_text.h\"" "kc_common|\"common/angles_and_lists.h\""
  "kc_common|\"common/outcome.h\""
  "kc_platform|\"platform/grid.h\""
  "kc_framework|\"framework/controls.h\"" "kc_framework|\"framework/form_window.h\""
  "test_support|\"calculator_driver.h\"")

# A group whose targets have fewer C++ sources than this compiles them without: making the
# header would cost more than it saves.
set(KC_PCH_MIN_SOURCES 2)

# The targets of a folder and of the folders below it.
function(_kc_pch_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _kc_pch_targets(${sub} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The targets a target links, directly or through others (generator expressions read for the
# target names in them).
function(_kc_pch_closure target out)
  set(seen)
  get_target_property(todo ${target} LINK_LIBRARIES)
  if(NOT todo)
    set(todo)
  endif()
  while(todo)
    list(POP_FRONT todo item)
    string(REGEX MATCHALL "[A-Za-z0-9_.+-]+(::[A-Za-z0-9_.+-]+)?" names "${item}")
    foreach(name IN LISTS names)
      # An imported target seen only in the folder that found it (e.g. Boost::headers) stands
      # for its requirements by its name.
      if(NOT TARGET ${name})
        if(name MATCHES "::" AND NOT name IN_LIST seen)
          list(APPEND seen ${name})
        endif()
        continue()
      endif()
      if(NOT name IN_LIST seen)
        get_target_property(real ${name} ALIASED_TARGET)
        if(real)
          set(name ${real})
        endif()
        if(NOT name IN_LIST seen)
          list(APPEND seen ${name})
          get_target_property(more ${name} INTERFACE_LINK_LIBRARIES)
          if(more)
            list(APPEND todo ${more})
          endif()
        endif()
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The include lines of a source file and of the project headers it includes, theirs and so on
# (a project header is looked for beside the file, under src/ and in the test kit).
function(_kc_pch_includes file out)
  string(MD5 memo "${file}")
  get_property(known GLOBAL PROPERTY KC_PCH_INCLUDES_${memo} SET)
  if(known)
    get_property(lines GLOBAL PROPERTY KC_PCH_INCLUDES_${memo})
    set(${out} ${lines} PARENT_SCOPE)
    return()
  endif()
  set_property(GLOBAL PROPERTY KC_PCH_INCLUDES_${memo} "")
  set(lines)
  if(EXISTS ${file})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  endif()
  set(all ${lines})
  cmake_path(GET file PARENT_PATH here)
  foreach(line IN LISTS lines)
    if(line MATCHES "include[ \t]*\"([^\"]+)\"")
      foreach(base ${here} ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests/support)
        if(EXISTS ${base}/${CMAKE_MATCH_1})
          _kc_pch_includes(${base}/${CMAKE_MATCH_1} more)
          list(APPEND all ${more})
          break()
        endif()
      endforeach()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES all)
  set_property(GLOBAL PROPERTY KC_PCH_INCLUDES_${memo} "${all}")
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# The file that gathers a target's generated meta-object code (empty in most targets: their
# classes' code is included by their own sources) compiles without the precompiled header;
# loading a large header for an empty file costs seconds each.
function(_kc_pch_skip_moc_collection target)
  get_target_property(automoc ${target} AUTOMOC)
  if(NOT automoc)
    return()
  endif()
  get_target_property(autogen ${target} AUTOGEN_BUILD_DIR)
  if(NOT autogen)
    get_target_property(bindir ${target} BINARY_DIR)
    set(autogen ${bindir}/${target}_autogen)
  endif()
  set_source_files_properties(${autogen}/mocs_compilation.cpp TARGET_DIRECTORY ${target}
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Sort every C++ target into its group and give each group its precompiled header.
function(kc_precompile_headers)
  if(NOT KC_PRECOMPILED_HEADERS)
    return()
  endif()
  _kc_pch_targets(${PROJECT_SOURCE_DIR} targets)
  set(keys)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.(cpp|cc|cxx)$")
    list(LENGTH sources count)
    if(count EQUAL 0)
      continue()
    endif()
    # A target with precompiled headers of its own, or told to do without, keeps to that.
    get_target_property(skip ${target} DISABLE_PRECOMPILE_HEADERS)
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(skip OR own OR reused)
      continue()
    endif()
    _kc_pch_closure(${target} closure)

    # What decides the flags of the target's compilations: its own definitions and options,
    # its folder's, the usage requirements of everything it links, and for a library loaded
    # at run time its own export macro.
    get_target_property(dir ${target} SOURCE_DIR)
    set(key "")
    foreach(prop COMPILE_DEFINITIONS COMPILE_OPTIONS POSITION_INDEPENDENT_CODE CXX_STANDARD)
      get_target_property(value ${target} ${prop})
      string(APPEND key "${prop}=${value};")
    endforeach()
    get_property(value DIRECTORY ${dir} PROPERTY COMPILE_DEFINITIONS)
    string(APPEND key "DIR=${value};")
    if(type MATCHES "^(SHARED|MODULE)_LIBRARY$")
      string(APPEND key "SHARED=${target};")
    endif()
    set(requirements)
    foreach(lib IN LISTS closure)
      if(NOT TARGET ${lib})
        list(APPEND requirements "${lib}")
        continue()
      endif()
      foreach(prop INTERFACE_COMPILE_DEFINITIONS INTERFACE_COMPILE_OPTIONS)
        get_target_property(value ${lib} ${prop})
        if(value)
          list(APPEND requirements ${value})
        endif()
      endforeach()
    endforeach()
    list(REMOVE_DUPLICATES requirements)
    list(SORT requirements)
    string(APPEND key "REQ=${requirements};")
    # A requirement read from the consuming target (Qt Test names the test's folders) differs
    # from folder to folder.
    if(requirements MATCHES "TARGET_PROPERTY:[A-Z_]+>")
      get_target_property(builddir ${target} QT_TESTCASE_BUILDDIR)
      string(APPEND key "FOLDER=${dir};${builddir};")
    endif()
    # The headers the target can reach; targets reaching different ones make different groups.
    set(headers)
    foreach(entry IN LISTS KC_PCH_HEADERS)
      string(FIND "${entry}" "|" bar)
      string(SUBSTRING "${entry}" 0 ${bar} need)
      math(EXPR bar "${bar} + 1")
      string(SUBSTRING "${entry}" ${bar} -1 header)
      if(need STREQUAL "" OR need IN_LIST closure OR need STREQUAL target)
        list(APPEND headers "${header}")
      endif()
    endforeach()
    string(APPEND key "HEADERS=${headers}")

    string(MD5 id "${key}")
    if(NOT id IN_LIST keys)
      list(APPEND keys ${id})
      set(group_${id})
      set(includes_${id})
      set(sources_${id} 0)
      set(headers_${id} "${headers}")
    endif()
    list(APPEND group_${id} ${target})
    math(EXPR sources_${id} "${sources_${id}} + ${count}")
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir})
      _kc_pch_includes(${source} lines)
      list(APPEND includes_${id} ${lines})
    endforeach()
    set(closure_${target} ${closure})
  endforeach()

  foreach(id IN LISTS keys)
    # Of the headers the group can reach, those its sources include, directly or through the
    # project's headers (the standard ones always: they cost little and most sources use a few).
    set(headers)
    foreach(header IN LISTS headers_${id})
      if(header MATCHES "^<[a-z]+>$")
        list(APPEND headers "${header}")
        continue()
      endif()
      string(REGEX REPLACE "([][+.*?^$()|\\])" "\\\\\\1" pattern "${header}")
      set(used ${includes_${id}})
      list(FILTER used INCLUDE REGEX "#[ \t]*include[ \t]*${pattern}")
      if(used)
        list(APPEND headers "${header}")
      endif()
    endforeach()
    set(headers_${id} "${headers}")
    if(sources_${id} LESS KC_PCH_MIN_SOURCES)
      continue()
    endif()
    # The header is made in the group's target that links no other target of the group (so
    # reusing it makes no cycle), the one linking least (so the others wait least for it).
    set(donor "")
    foreach(target IN LISTS group_${id})
      set(links_member FALSE)
      foreach(other IN LISTS group_${id})
        if(other IN_LIST closure_${target})
          set(links_member TRUE)
          break()
        endif()
      endforeach()
      list(LENGTH closure_${target} size)
      if(NOT links_member AND (donor STREQUAL "" OR size LESS donor_size))
        set(donor ${target})
        set(donor_size ${size})
      endif()
    endforeach()
    if(donor STREQUAL "")
      continue()
    endif()
    target_precompile_headers(${donor} PRIVATE ${headers_${id}})
    foreach(target IN LISTS group_${id})
      if(NOT target STREQUAL donor)
        target_precompile_headers(${target} REUSE_FROM ${donor})
      endif()
      _kc_pch_skip_moc_collection(${target})
    endforeach()
  endforeach()
endfunction()

# Once the whole tree is configured.
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL kc_precompile_headers)
