# Reads resources/i18n/languages.txt, the one list of the window's languages, and writes what
# is made from it into the build folder:
#   i18n.qrc                     the compiled catalogues (":/eu_<x>.qm")
#   generated/languages.inc      the rows of the native table (src/core/languages.cpp)
#   qml/utils/Languages.js       the QML table (from qml/utils/Languages.js.in), with
#   qml/utils/languages.qrc      its resource file (prefix "/utils": qrc:/utils/Languages.js)
# and sets VVD_CATALOGUES (the catalogue base names) in the caller's scope. Editing the list
# makes the next build configure again.
function(vvd_generate_languages)
    set(list_file ${CMAKE_CURRENT_SOURCE_DIR}/resources/i18n/languages.txt)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list_file}
        ${CMAKE_CURRENT_SOURCE_DIR}/qml/utils/Languages.js.in)
    file(STRINGS ${list_file} lines ENCODING UTF-8)

    set(catalogues)
    set(qrc_files)
    set(cpp_rows)
    set(js_rows)
    foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*#" OR line MATCHES "^[ \t]*$")
            continue()
        endif()
        string(REGEX REPLACE "[ \t]*\\|[ \t]*" ";" fields "${line}")
        list(LENGTH fields count)
        if(NOT count EQUAL 7)
            message(FATAL_ERROR "${list_file}: not 7 columns: ${line}")
        endif()
        list(TRANSFORM fields STRIP)
        list(GET fields 0 code)
        list(GET fields 1 native)
        list(GET fields 2 name)
        list(GET fields 3 catalogue)
        list(GET fields 4 short)
        list(GET fields 5 number)
        list(GET fields 6 locale)
        foreach(field code native name catalogue short number locale)
            if(${field} MATCHES "[\"\\\\]")
                message(FATAL_ERROR "${list_file}: quote or backslash in ${field}: ${line}")
            endif()
        endforeach()
        set(path "")
        if(NOT catalogue STREQUAL "-")
            list(APPEND catalogues ${catalogue})
            string(APPEND qrc_files "        <file>${catalogue}.qm</file>\n")
            set(path ":/${catalogue}.qm")
        endif()
        foreach(field short locale)
            if(${field} STREQUAL "-")
                set(${field} "")
            endif()
        endforeach()
        if(number STREQUAL "-")
            set(number -1)
        endif()
        string(APPEND cpp_rows
            "    {${number}, \"${code}\", \"${native}\", \"${name}\", \"${path}\", \"${short}\", \"${locale}\"},\n")
        string(APPEND js_rows
            "    { code: \"${code}\", nativeName: \"${native}\", name: \"${name}\", catalogue: \"${path}\", shortCode: \"${short}\", number: ${number} },\n")
    endforeach()

    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/i18n.qrc CONTENT
"<RCC>\n    <qresource prefix=\"/\">\n${qrc_files}    </qresource>\n</RCC>\n" @ONLY)
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/generated/languages.inc CONTENT
"// Made by the build from resources/i18n/languages.txt: edit the list, not this file.\n${cpp_rows}" @ONLY)
    set(VVD_LANGUAGE_ROWS "${js_rows}")
    configure_file(${CMAKE_CURRENT_SOURCE_DIR}/qml/utils/Languages.js.in
        ${CMAKE_CURRENT_BINARY_DIR}/qml/utils/Languages.js @ONLY)
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/qml/utils/languages.qrc CONTENT
"<RCC>\n    <qresource prefix=\"/utils\">\n        <file>Languages.js</file>\n    </qresource>\n</RCC>\n" @ONLY)
    set(VVD_CATALOGUES ${catalogues} PARENT_SCOPE)
endfunction()
