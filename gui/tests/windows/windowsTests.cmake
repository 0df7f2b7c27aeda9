# The window's tests in the Windows tree (included by gui/CMakeLists.txt): the native and Quick
# tests that need no D-Bus, run by ctest under wine (the toolchain's emulator) on Qt's offscreen
# platform; and the window itself beside tovmar.exe on a virtual X display (windows_test.py).
#
# Every test program lies in one folder with the Qt DLLs, mingw's runtime DLLs and a qt.conf
# that names the Qt tree for its plugins and QML modules, as an installed program finds them
# beside itself.

# D-Bus stand-ins (the portal, the notification service, the file manager) or POSIX programs
# (shell scripts as servers) are what the Linux tests of these classes are about.
set(VVD_LINUX_ONLY_NATIVE_TESTS tst_appearance tst_colorScheme tst_desktopIntegration
    tst_desktopNotifier tst_serverLauncher)
set(VVD_WINDOWS_NATIVE_TESTS
    tst_cookieFile tst_signInCookies tst_handshakeReader tst_instanceGuard tst_languages
    tst_qmlRegistration tst_qmlUtils tst_scaleRules tst_serverFailure tst_themeBinder
    tst_themeManager tst_translator tst_taskListModel tst_downloadingList tst_finishedList
    tst_convertingList tst_themePictures)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(VVD_WINE_DIR ${CMAKE_BINARY_DIR}/wine)

# The DLLs beside the programs.
file(GLOB VVD_TEST_QT_DLLS ${TOVMAR_WIN_QT}/bin/Qt5*.dll)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
    OUTPUT_VARIABLE VVD_TEST_LIBSTDCXX OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(VVD_TEST_GCC_DLL_DIR ${VVD_TEST_LIBSTDCXX} DIRECTORY)
set(VVD_TEST_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libssp-0.dll libwinpthread-1.dll)
    find_file(VVD_TEST_RUNTIME_${dll} ${dll}
        PATHS ${VVD_TEST_GCC_DLL_DIR} /usr/${TOVMAR_WIN_TRIPLE}/lib
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    list(APPEND VVD_TEST_RUNTIME_DLLS ${VVD_TEST_RUNTIME_${dll}})
endforeach()
# Z: is the build machine's root under wine.
file(WRITE ${VVD_TEST_DIR}/qt.conf "[Paths]\nPrefix=Z:${TOVMAR_WIN_QT}\n")
add_custom_target(vvd_test_dlls ALL
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VVD_TEST_QT_DLLS} ${VVD_TEST_RUNTIME_DLLS}
            ${VVD_TEST_DIR}
    VERBATIM)

set(VVD_WINDOWS_TEST_ENV
    "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;WINEPREFIX=${VVD_WINE_DIR};WINEDEBUG=-all;WINEDLLOVERRIDES=mscoree,mshtml=")

set(VVD_TEST_TARGETS)
foreach(test IN LISTS VVD_WINDOWS_NATIVE_TESTS)
    add_executable(${test} tests/native/${test}.cpp ${VVD_FONT_RES})
    target_link_libraries(${test} PRIVATE vvd_testsupport vvd_resources)
    vvd_gui_target(${test})
    string(REPLACE "tst_" "gui_native_" name ${test})
    add_test(NAME ${name} COMMAND ${test} WORKING_DIRECTORY ${VVD_TEST_DIR})
    list(APPEND VVD_TEST_TARGETS ${test})
endforeach()
list(TRANSFORM VVD_WINDOWS_NATIVE_TESTS REPLACE "tst_" "gui_native_" OUTPUT_VARIABLE VVD_WIN_TESTS)

add_executable(tst_quick tests/quick/tst_quick.cpp ${VVD_FONT_RES})
target_link_libraries(tst_quick PRIVATE vvd_testsupport vvd_qml vvd_resources Qt5::QuickTest)
vvd_gui_target(tst_quick)
list(APPEND VVD_TEST_TARGETS tst_quick)
# All files in one program, as on Linux. (Run one file per program, the first window of a fresh
# program under wine does not always get the keyboard, and a language switch in the first file
# reports binding loops of TestCase itself: those runs are not yet trustworthy here.)
add_test(NAME gui_quick COMMAND tst_quick -input ${CMAKE_CURRENT_SOURCE_DIR}/tests/quick
    WORKING_DIRECTORY ${VVD_TEST_DIR})
list(APPEND VVD_WIN_TESTS gui_quick)

# The main window driven from inside, beside a tovmar.exe of its own whose config.json names a
# closed loopback port as the update service (as the Linux window tests do).
add_library(vvd_windowdriver STATIC tests/smoke/windowDriver.cpp)
target_include_directories(vvd_windowdriver PUBLIC tests/smoke)
target_link_libraries(vvd_windowdriver PUBLIC vvd_bridge Qt5::Test)
vvd_gui_target(vvd_windowdriver)
add_executable(windows_window tests/windows/windowsWindow.cpp ${VVD_FONT_RES})
target_link_libraries(windows_window PRIVATE vvd_windowdriver vvd_qml vvd_resources)
vvd_gui_target(windows_window)
set_target_properties(windows_window PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VVD_TEST_DIR})

set_target_properties(${VVD_TEST_TARGETS} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VVD_TEST_DIR}
    CROSSCOMPILING_EMULATOR "${Python3_EXECUTABLE};${CMAKE_CURRENT_SOURCE_DIR}/tests/windows/wineRun.py")
set_tests_properties(${VVD_WIN_TESTS} PROPERTIES
    LABELS gui ENVIRONMENT "${VVD_WINDOWS_TEST_ENV}" TIMEOUT 300 FIXTURES_REQUIRED vvd_wine)
# Under wine the Quick tests take minutes (about 5 on 15 cores at a load of 6).
set_tests_properties(gui_quick PROPERTIES TIMEOUT 1200)

set(VVD_WINDOWS_SMOKE ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tests/windows/windows_smoke.py
    --dir ${VVD_TEST_DIR} --prefix ${VVD_WINE_DIR})
set(VVD_WINDOWS_SMOKE ${VVD_WINDOWS_SMOKE} CACHE INTERNAL "The Windows window's smoke driver")
set(VVD_WINDOWS_TEST_DIR ${VVD_TEST_DIR} CACHE INTERNAL "")
function(vvd_add_windows_window_tests)
    if(NOT TARGET tovmar)
        return()
    endif()
    add_custom_target(vvd_windows_test_server ALL
        COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:tovmar>
                ${VVD_WINDOWS_TEST_DIR}/tovmar.exe
        COMMAND ${CMAKE_COMMAND} -E copy_if_different
                ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../support/loopbackConfig.json
                ${VVD_WINDOWS_TEST_DIR}/config.json
        DEPENDS tovmar
        VERBATIM)
    add_test(NAME gui_windows_smoke COMMAND ${VVD_WINDOWS_SMOKE} settings)
    # Closed while the splash still shows: it ends, and takes its tovmar.exe with it.
    add_test(NAME gui_windows_close_early COMMAND ${VVD_WINDOWS_SMOKE} closeEarly --times 3)
    set_tests_properties(gui_windows_smoke gui_windows_close_early PROPERTIES LABELS gui TIMEOUT 300
        FIXTURES_REQUIRED vvd_wine RESOURCE_LOCK vvd_windows_window
        ENVIRONMENT "TOVMAR_SHUTDOWN_COMMAND=/bin/true")
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL vvd_add_windows_window_tests)

# One wine prefix and X display for these tests: the prefix made once (a few seconds) and kept
# in the build tree, the display started before the tests and ended after them.
set(VVD_WINE_PREFIX_TOOL ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tests/windows/winePrefix.py)
add_test(NAME gui_wine_start COMMAND ${VVD_WINE_PREFIX_TOOL} start ${VVD_WINE_DIR})
add_test(NAME gui_wine_stop COMMAND ${VVD_WINE_PREFIX_TOOL} stop ${VVD_WINE_DIR})
set_tests_properties(gui_wine_start PROPERTIES FIXTURES_SETUP vvd_wine LABELS gui TIMEOUT 300)
set_tests_properties(gui_wine_stop PROPERTIES FIXTURES_CLEANUP vvd_wine LABELS gui TIMEOUT 60)
