# Copies a typeface that the system's packages provide, and its licence, to where the game loads it.
function(vosk_font file package)
  find_file(VOSK_FONT_${package} ${file} REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/dosis truetype/dejavu OTF TTF)
  configure_file(${VOSK_FONT_${package}} ${VOSK_ASSET_DIR}/Fonts/${file} COPYONLY)
  if(EXISTS /usr/share/doc/${package}/copyright)
    configure_file(/usr/share/doc/${package}/copyright ${VOSK_ASSET_DIR}/Fonts/${file}.licence.txt COPYONLY)
  endif()
endfunction()

vosk_font(Dosis-ExtraBold.otf fonts-dosis)
vosk_font(DejaVuSans-Bold.ttf fonts-dejavu-core)
