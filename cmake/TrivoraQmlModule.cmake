# trivora_qml_module(TARGET URI CLASS_NAME [IMPORTS ...] QML_FILES ...)
# Makes TARGET a static QML module at qrc:/qt/qml/<URI as path>/ with a static
# plugin TARGET_plugin whose class CLASS_NAME the executables import. Each
# view sits at the root of its module in the resources, like its type.
function(trivora_qml_module target uri class_name)
    cmake_parse_arguments(ARG "" "" "IMPORTS;QML_FILES" ${ARGN})
    foreach(file IN LISTS ARG_QML_FILES)
        get_filename_component(name ${file} NAME)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
    endforeach()
    string(REPLACE "." "/" path ${uri})
    set(imports)
    if(ARG_IMPORTS)
        set(imports IMPORTS ${ARG_IMPORTS})
    endif()
    qt_add_qml_module(${target}
        URI ${uri}
        OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/${path}
        VERSION 1.0
        RESOURCE_PREFIX /qt/qml
        PLUGIN_TARGET ${target}_plugin
        CLASS_NAME ${class_name}
        ${imports}
        # The C++ types hand QML colours, fonts and sizes; this tells the
        # tools which module describes those value types.
        DEPENDENCIES QtQuick
        QML_FILES ${ARG_QML_FILES}
    )
endfunction()
