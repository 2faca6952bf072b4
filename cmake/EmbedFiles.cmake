# Writes OUTPUT, a source file that registers every file below FOLDER as an embedded file of MODULE.

file(GLOB_RECURSE paths RELATIVE ${FOLDER} ${FOLDER}/*)
set(text "#include <kivcore/utility/EmbeddedFiles.h>\n\nusing namespace std::string_view_literals;\n\n")
string(APPEND text "static kivcore::utility::EmbeddedFiles const kFiles(\"${MODULE}\", {\n")
foreach(path IN LISTS paths)
    file(READ ${FOLDER}/${path} bytes HEX)
    string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${bytes}")
    string(APPEND text "    {\"${path}\", \"${bytes}\"sv},\n")
endforeach()
file(WRITE ${OUTPUT} "${text}});\n")
