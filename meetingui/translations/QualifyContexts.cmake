# Writes a copy of a catalogue holding its unqualified contexts under the
# namespace NAMESPACE. tr() looks a text up by the class's full name
# ("Zq::RDaveVOView::RPanelLeaveMeeting"), while lupdate does not read the
# nested namespace definitions of our sources and files every context under
# the bare class name; the compiled catalogue holds both, so that either name
# finds the text. Contexts already qualified stay only in the original.
#   cmake -DIN=<ts> -DOUT=<ts> -DNAMESPACE=<ns> -P QualifyContexts.cmake
file(READ "${IN}" text)
# One list item per context; the text's own semicolons (entities) are kept
# aside meanwhile.
string(REPLACE ";" "@SEMICOLON@" text "${text}")
string(REPLACE "<context>" ";<context>" pieces "${text}")
list(GET pieces 0 head)
list(REMOVE_AT pieces 0)
set(body "")
foreach(piece IN LISTS pieces)
  if(piece MATCHES "^<context>[ \t\r\n]*<name>([A-Za-z_][A-Za-z0-9_]*)</name>")
    string(REGEX REPLACE "^(<context>[ \t\r\n]*<name>)" "\\1${NAMESPACE}::" piece "${piece}")
    string(REGEX REPLACE "</TS>[ \t\r\n]*$" "" piece "${piece}")
    string(APPEND body "${piece}")
  endif()
endforeach()
string(APPEND head "${body}</TS>\n")
string(REPLACE "@SEMICOLON@" ";" head "${head}")
file(WRITE "${OUT}" "${head}")
