# The program for Windows and its installer (NSIS through CPack, 64-bit).
#
# Layout under the installation folder ("C:\Program Files\Valdrin Video Downloader"):
#   valdrin-video-downloader.exe, tovmar.exe, config.json, libcurl-x64.dll
#   the Qt DLLs the window links, mingw's C and C++ runtime DLLs, qt.conf
#   plugins/   the Qt plugins the window loads (platform, image formats, styles)
#   qml/       the QML modules the window imports
# yt-dlp.exe comes from the window's component update; ffmpeg.exe and ffprobe.exe are not
# Debian's to give: the installer's last page says where they go.
#
# There is no windeployqt for this Qt: the lists below are what the window loads (checked by
# the installer's test, which starts the installed window under wine).

set(VVD_QT ${TOVMAR_WIN_QT})
if(NOT VVD_QT OR NOT EXISTS ${VVD_QT}/bin/Qt5Core.dll)
  message(FATAL_ERROR "No Qt for mingw in '${VVD_QT}' (scripts/build-win-qt makes it)")
endif()

install(TARGETS valdrin-video-downloader tovmar RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/server/config.json DESTINATION .)
# tovmar opens libcurl when it first asks the update service (HTTPS through Schannel).
if(TOVMAR_CURL_DLL)
  install(FILES ${TOVMAR_CURL_DLL} DESTINATION . RENAME libcurl-x64.dll)
endif()

set(VVD_QT_DLLS Core Gui Network Qml QmlModels QmlWorkerScript Quick QuickControls2
    QuickTemplates2 Svg Widgets)
foreach(module IN LISTS VVD_QT_DLLS)
  install(FILES ${VVD_QT}/bin/Qt5${module}.dll DESTINATION .)
endforeach()
# The runtimes the window and the Qt DLLs share (tovmar.exe carries its own).
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
    OUTPUT_VARIABLE VVD_LIBSTDCXX OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(VVD_GCC_DLL_DIR ${VVD_LIBSTDCXX} DIRECTORY)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libssp-0.dll libwinpthread-1.dll)
  find_file(VVD_RUNTIME_${dll} ${dll}
      PATHS ${VVD_GCC_DLL_DIR} /usr/${TOVMAR_WIN_TRIPLE}/lib NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT VVD_RUNTIME_${dll})
    message(FATAL_ERROR "mingw's ${dll} was not found")
  endif()
  install(FILES ${VVD_RUNTIME_${dll}} DESTINATION .)
endforeach()

# Qt finds its plugins and QML modules beside the program, not in the folder it was built for.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/windows/qt.conf
     "[Paths]\nPrefix=.\nPlugins=plugins\nQml2Imports=qml\n")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/windows/qt.conf DESTINATION .)

install(FILES ${VVD_QT}/plugins/platforms/qwindows.dll DESTINATION plugins/platforms)
install(DIRECTORY ${VVD_QT}/plugins/imageformats ${VVD_QT}/plugins/iconengines
    ${VVD_QT}/plugins/styles DESTINATION plugins OPTIONAL)
install(DIRECTORY ${VVD_QT}/qml/QtQuick.2 ${VVD_QT}/qml/QtQml ${VVD_QT}/qml/QtGraphicalEffects
    DESTINATION qml)
install(DIRECTORY ${VVD_QT}/qml/QtQuick DESTINATION qml
    PATTERN "LocalStorage" EXCLUDE PATTERN "Particles.2" EXCLUDE PATTERN "Scene2D" EXCLUDE
    PATTERN "Scene3D" EXCLUDE)
install(DIRECTORY ${VVD_QT}/qml/Qt/labs/platform DESTINATION qml/Qt/labs OPTIONAL)

# ---- installer ------------------------------------------------------------------------------

set(CPACK_GENERATOR NSIS)
# The values reach the NSIS script as written here.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME "Valdrin Video Downloader")
set(CPACK_PACKAGE_FILE_NAME valdrin-video-downloader-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Orlaxis)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Download videos and convert them to MP3")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Valdrin Video Downloader")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Valdrin Video Downloader")
set(CPACK_NSIS_PACKAGE_NAME "Valdrin Video Downloader")
set(CPACK_NSIS_DISPLAY_NAME "Valdrin Video Downloader")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_URL_INFO_ABOUT https://orlaxis.example/valdrin-video-downloader/)
# The Start-menu entry and the uninstaller's entry in the system's program list.
set(CPACK_PACKAGE_EXECUTABLES valdrin-video-downloader "Valdrin Video Downloader")
set(CPACK_NSIS_INSTALLED_ICON_NAME valdrin-video-downloader.exe)
set(CPACK_NSIS_MUI_ICON ${VVD_WINDOWS_ICON})
set(CPACK_NSIS_MUI_UNIICON ${VVD_WINDOWS_ICON})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN valdrin-video-downloader.exe)
set(CPACK_STRIP_FILES ON)
# A 64-bit installer (the default 32-bit stub does not start where only 64-bit programs run),
# and the last page's text: where the tools go that the installer does not bring.
set(CPACK_NSIS_DEFINES "Target amd64-unicode
!define MUI_FINISHPAGE_TEXT 'Valdrin Video Downloader fetches yt-dlp.exe itself (Settings, Check for updates).$\\r$\\n$\\r$\\nffmpeg.exe and ffprobe.exe are not included: for conversions and for formats that need merging, put them into the program folder:$\\r$\\n$INSTDIR'")
include(CPack)

# ---- tests ----------------------------------------------------------------------------------

# The installer under wine: registered in every Windows build of the window (its own tests of
# tovmar are the server's, under TOVMAR_BUILD_TESTS).
option(VVD_INSTALLER_TESTS "Test the Windows installer under wine" ON)
if(VVD_INSTALLER_TESTS)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(driver ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tests/windows_test.py
      --work ${CMAKE_CURRENT_BINARY_DIR}/test-installer)
  add_test(NAME packaging_win_build
      COMMAND ${driver} build --cpack ${CMAKE_CPACK_COMMAND}
              --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake)
  add_test(NAME packaging_win_install COMMAND ${driver} install)
  add_test(NAME packaging_win_start COMMAND ${driver} start)
  # The stand-in for yt-dlp of the server's tests, built for Windows: put beside the installed
  # tovmar.exe for one download.
  find_package(nlohmann_json 3.11 REQUIRED)
  add_executable(vvd_fake_ytdlp ${PROJECT_SOURCE_DIR}/server/tests/support/fakeTool.cpp)
  target_compile_options(vvd_fake_ytdlp PRIVATE ${TOVMAR_WARNINGS})
  target_link_libraries(vvd_fake_ytdlp PRIVATE nlohmann_json::nlohmann_json)
  set_target_properties(vvd_fake_ytdlp PROPERTIES
      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/stand-in)
  add_test(NAME packaging_win_download
      COMMAND ${driver} download --fake $<TARGET_FILE:vvd_fake_ytdlp>)
  add_test(NAME packaging_win_uninstall COMMAND ${driver} uninstall)
  set(tests packaging_win_build packaging_win_install packaging_win_start packaging_win_download
      packaging_win_uninstall)
  set_tests_properties(packaging_win_build PROPERTIES FIXTURES_SETUP vvd_nsis)
  set_tests_properties(packaging_win_install PROPERTIES
      FIXTURES_REQUIRED vvd_nsis FIXTURES_SETUP vvd_nsis_installed)
  set_tests_properties(packaging_win_start PROPERTIES FIXTURES_REQUIRED vvd_nsis_installed
      RESOURCE_LOCK tovmar_default_port)
  set_tests_properties(packaging_win_download PROPERTIES FIXTURES_REQUIRED vvd_nsis_installed
      DEPENDS packaging_win_start RESOURCE_LOCK tovmar_default_port)
  set_tests_properties(packaging_win_uninstall PROPERTIES
      FIXTURES_REQUIRED vvd_nsis_installed DEPENDS "packaging_win_start;packaging_win_download")
  set_tests_properties(${tests} PROPERTIES LABELS packaging TIMEOUT 600
      ENVIRONMENT "TOVMAR_SHUTDOWN_COMMAND=/bin/true")
endif()
