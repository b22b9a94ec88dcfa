# Writes the tables under DATA into the C++ source OUTPUT.
set(text "#include \"world/store/embedded.h\"\n\nconst world::EmbeddedFiles& world::embeddedFiles()\n{\n")
string(APPEND text "    static const EmbeddedFiles files{\n")

macro(embed name path)
  file(READ ${path} content)
  string(APPEND text "{\"${name}\", R\"embedded(${content})embedded\"},\n")
endmacro()

file(GLOB_RECURSE tables RELATIVE ${DATA} ${DATA}/*.tsv)
foreach(table IN LISTS tables)
  embed(${table} ${DATA}/${table})
endforeach()

file(WRITE ${OUTPUT} "${text}    };\n    return files;\n}\n")
