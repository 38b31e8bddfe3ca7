# What is installed with kedhost besides the program and its modules: the desktop file, the type of
# its documents, the icon (the SVG and PNG sizes drawn from it), and the data folder (the guide's
# pictures and Qt's translations), which the build lays out in KED_DATA_DIR as it is installed.
set(KED_RESOURCES ${CMAKE_CURRENT_SOURCE_DIR}/resources)

# The icon's PNG sizes, drawn by the program's own icon code.
add_executable(kedicons ${KED_RESOURCES}/IconPNGs.cpp)
target_link_libraries(kedicons PRIVATE kedqt)
set(KED_ICON_SIZES 16 22 24 32 48 64 128 256)
set(KED_ICONS_DIR ${CMAKE_BINARY_DIR}/share/icons/hicolor)
set(KED_ICON_PNGS "")
foreach(size ${KED_ICON_SIZES})
  list(APPEND KED_ICON_PNGS ${KED_ICONS_DIR}/${size}x${size}/apps/kinsoku-editor.png)
endforeach()
add_custom_command(OUTPUT ${KED_ICON_PNGS}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:kedicons> ${KED_ICONS_DIR} ${KED_ICON_SIZES}
  DEPENDS kedicons ${KED_RESOURCES}/kinsoku-editor.svg
  COMMENT "Drawing the icon's PNG sizes")

# The guide's pictures: the editor rendered by the built program, in every locale.
set(KED_GUIDE_DIR ${KED_DATA_DIR}/guide)
set(KED_GUIDE_PICTURES "")
foreach(locale en_US ja_JP ko_KR zh_CN zh_TW)
  list(APPEND KED_GUIDE_PICTURES ${KED_GUIDE_DIR}/editor-${locale}.png)
endforeach()
add_custom_command(OUTPUT ${KED_GUIDE_PICTURES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KED_GUIDE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/guide-config
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen KED_CONFIG_DIR=${CMAKE_CURRENT_BINARY_DIR}/guide-config
          $<TARGET_FILE:kedhost> --plugin-dir ${KED_PLUGIN_DIR} --script ${KED_RESOURCES}/guide-pictures.ked
  WORKING_DIRECTORY ${KED_GUIDE_DIR}
  DEPENDS kedhost KinsokuDlg ${KED_RESOURCES}/guide-pictures.ked
  COMMENT "Rendering the guide's pictures of the editor")
add_custom_target(kedresources ALL DEPENDS ${KED_ICON_PNGS} ${KED_GUIDE_PICTURES})

# Qt's own translations of the locales the program offers, so that an installed program has them.
set(KED_QT_TRANSLATIONS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS})
foreach(language ja ko zh_CN zh_TW)
  if(EXISTS ${KED_QT_TRANSLATIONS}/qtbase_${language}.qm)
    configure_file(${KED_QT_TRANSLATIONS}/qtbase_${language}.qm ${KED_DATA_DIR}/translations/qtbase_${language}.qm
                   COPYONLY)
  endif()
endforeach()

install(FILES ${KED_RESOURCES}/kinsoku-editor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KED_RESOURCES}/kinsoku-editor-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME kinsoku-editor.xml)
install(FILES ${KED_RESOURCES}/kinsoku-editor.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${KED_ICONS_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(DIRECTORY ${KED_DATA_DIR}/ DESTINATION ${KED_INSTALL_DATADIR})
