# Checks the built help document: run with -DPDF=<path to Pomoc.pdf>.
if(NOT EXISTS "${PDF}")
  message(FATAL_ERROR "The help document ${PDF} was not built")
endif()
find_program(PDFTOTEXT pdftotext)
find_program(PDFINFO pdfinfo)
if(NOT PDFTOTEXT OR NOT PDFINFO)
  message(FATAL_ERROR "pdftotext and pdfinfo are needed (poppler-utils, see tools/install-deps.sh)")
endif()

execute_process(COMMAND ${PDFINFO} "${PDF}" OUTPUT_VARIABLE info RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pdfinfo cannot read ${PDF}")
endif()
string(REGEX MATCH "Pages: +([0-9]+)" _ "${info}")
if(NOT CMAKE_MATCH_1 OR CMAKE_MATCH_1 LESS 4)
  message(FATAL_ERROR "The help document has ${CMAKE_MATCH_1} pages, expected a few")
endif()

# -raw keeps the order in which the text was drawn, so a table cell is read as a whole.
execute_process(COMMAND ${PDFTOTEXT} -raw -enc UTF-8 "${PDF}" - OUTPUT_VARIABLE text RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pdftotext cannot read ${PDF}")
endif()
# Line breaks inside a phrase are not significant.
string(REGEX REPLACE "[ \r\n]+" " " text "${text}")
set(phrases
  "Obsługa programu"
  "Dane opracowania"
  "Dane wyjściowe"
  "Trajektoria przewiertu"
  "Analiza naprężeń"
  "Trajektoria prawidłowa!"
  "Siła instalacyjna większa od dopuszczalnej!"
  "Długość odcinka DC mniejsza od zera!"
  "Prawidłowo - naprężenia mniejsze od dopuszczalnych!"
  "Niespełnione kryterium naprężeń łączonych w punkcie B!"
  "Naprężenie ścinające od ciśn. wewn. większe od dopuszczalnego!"
  "Najpierw wykonaj wszystkie obliczenia!"
  "Błąd otwarcia pliku!"
  "Zagłębienie punktu C [m] HC="
  "Współczynnik tarcia rura-grunt [-]:"
  "kierunek przeciągania rury"
  "Ograniczenia programu"
  "Metody obliczeń i ich źródła"
  "Odległość FA [m] L="
  "Tylko ten przycisk kończy program"
  "po błędzie odczytu dane w oknie pozostają bez zmian"
  "program zachowuje wartość z pola i nie proponuje już przykrycia"
  "Profil przewiertu i siły"
  "Profil przewiertu i siła instalacyjna"
  "Analiza wrażliwości siły instalacyjnej"
  "Eksportuj CSV"
  "Zapisać zmiany w projekcie?"
  "Przejście Wisła.krt – KRETOS"
  "Ctrl+O, Ctrl+S, F1"
  "Pilot: plan i kontrola"
  "minimalnej krzywizny"
  "Pilot zgodny z projektem")
foreach(phrase IN LISTS phrases)
  string(FIND "${text}" "${phrase}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The help document lacks the phrase \"${phrase}\"")
  endif()
endforeach()
