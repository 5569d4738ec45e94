; The KRETOS setup program for 64-bit Windows 10 and 11, made by tools/windows/build.sh:
;   makensis -DVERSION=2.0 -DICON=kretos.ico -DFILES=<install list> -DUNFILES=<uninstall list>
;            -DSIZE_KB=<installed size> -DOUTFILE=<setup.exe> -DNOTICES=<licence page text> kretos.nsi
; The two lists (written by build.sh) name every file and folder of the program folder: the
; install list by its path on the build machine, the uninstall list by its place under $INSTDIR.
; It installs the program folder into Program Files, adds a Start-menu entry, registers the
; uninstaller with Windows and makes .krt project files open in KRETOS with its icon. The
; uninstaller removes exactly what was installed (a file the user put into the folder stays).
Unicode true
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!include "MUI2.nsh"

!define PRODUCT "KRETOS"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\KRETOS"
!define PROGID "KRETOS.Projekt"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "Software\${PRODUCT}" "InstallDir"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1045 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1045 "FileDescription" "Instalator programu ${PRODUCT}"
VIAddVersionKey /LANG=1045 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1045 "LegalCopyright" "${PRODUCT}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\kretos.exe"
!insertmacro MUI_PAGE_WELCOME
; The licence page: KRETOS's licence and every component the program folder ships, with theirs
; (NOTICES.txt, also installed beside the program). Free software needs no acceptance.
!define MUI_LICENSEPAGE_TEXT_TOP "Licencja programu KRETOS i dostarczanych z nim składników"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "KRETOS jest wolnym oprogramowaniem na licencji GPL-3.0-or-later. Teksty licencji: LICENSE.txt, NOTICES.txt i folder Licencje w folderze programu."
!define MUI_LICENSEPAGE_BUTTON "Dalej >"
!insertmacro MUI_PAGE_LICENSE "${NOTICES}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

Section "KRETOS"
  SetShellVarContext all
  SetRegView 64
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\Odinstaluj.exe"

  CreateShortcut "$SMPROGRAMS\KRETOS.lnk" "$INSTDIR\kretos.exe" "" "$INSTDIR\kretos.exe" 0 \
    SW_SHOWNORMAL "" "Projektowanie przewiertów sterowanych (HDD)"

  WriteRegStr HKLM "Software\${PRODUCT}" "InstallDir" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT} ${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kretos.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Odinstaluj.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Odinstaluj.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}

  ; .krt project files: opened by a double click, shown with the program's icon.
  WriteRegStr HKLM "Software\Classes\.krt" "" "${PROGID}"
  WriteRegStr HKLM "Software\Classes\${PROGID}" "" "Projekt programu KRETOS"
  WriteRegStr HKLM "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\kretos.exe,0"
  WriteRegStr HKLM "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\kretos.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  SetRegView 64
  !include "${UNFILES}"
  Delete "$INSTDIR\Odinstaluj.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\KRETOS.lnk"

  ; The file type only while it is still ours.
  ReadRegStr $0 HKLM "Software\Classes\.krt" ""
  StrCmp $0 "${PROGID}" 0 +2
    DeleteRegKey HKLM "Software\Classes\.krt"
  DeleteRegKey HKLM "Software\Classes\${PROGID}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "Software\${PRODUCT}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
