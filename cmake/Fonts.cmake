# Copies the system's fonts (tools/packages.txt) to baked/fonts, with the table of the icon font's names.

set(font_dir ${CORVANE_SHARE_DIR}/baked/fonts)
file(MAKE_DIRECTORY ${font_dir})

foreach(font Play-Regular.ttf Play-Bold.ttf Inter-Regular.otf Inter-Medium.otf Inter-SemiBold.otf Inter-Bold.otf
             DejaVuSans.ttf DejaVuSans-Bold.ttf DejaVuSansMono.ttf NotoColorEmoji.ttf materialdesignicons-webfont.ttf)
  find_file(CORVANE_FONT_${font} ${font} REQUIRED PATHS /usr/share/fonts
            PATH_SUFFIXES truetype/play opentype/inter truetype/dejavu truetype/noto truetype/materialdesignicons-webfont)
  configure_file(${CORVANE_FONT_${font}} ${font_dir}/${font} COPYONLY)
endforeach()

# The style sheet is the only place where the package names its glyphs. One "name code" a line.
find_file(CORVANE_ICON_NAMES materialdesignicons.css REQUIRED PATHS /usr/share/fonts-materialdesignicons-webfont/css)
file(READ ${CORVANE_ICON_NAMES} style_sheet)
set(icon_rule "\\.mdi-([a-z0-9-]+):before {[ \r\n]*content: \".([0-9A-F]+)\"")
string(REGEX MATCHALL "${icon_rule}" icons "${style_sheet}")
list(TRANSFORM icons REPLACE "${icon_rule}" "\\1 \\2")
list(JOIN icons "\n" icons)
file(CONFIGURE OUTPUT ${font_dir}/icons.txt CONTENT "${icons}\n")
