; The Windows installer: QIRAZO for the current user, without administrator
; rights, with a Start-menu entry and an entry in the system's list of
; programs, from which it uninstalls. `/S` installs (and uninstalls) silently.
;
; makensis -DVERSION=3.45 -DFILES=<files.nsh> -DSIZE_KB=<size> -DICON=<qirazo.ico>
;          -DOUTFILE=<setup.exe> qirazo.nsi
; FILES defines INSTALL_FILES and UNINSTALL_FILES from the program folder's
; files (scripts/build-windows.sh writes it), so that the uninstaller removes
; exactly what was installed.

; A 64-bit installer, as the program is: it runs where the program does and
; nowhere else.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include "MUI2.nsh"
!include "${FILES}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\QIRAZO"

Name "QIRAZO ${VERSION}"
OutFile "${OUTFILE}"
; Where Windows puts programs installed for one user.
InstallDir "$LOCALAPPDATA\Programs\QIRAZO"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "QIRAZO ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\qirazo.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start QIRAZO"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "QIRAZO"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "QIRAZO ${VERSION} setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "The QIRAZO developers"

Section "QIRAZO"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  !insertmacro INSTALL_FILES
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The entry starts the program in its folder, where the recordings are:
  ; a shortcut's working directory is the output path when it is made.
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\QIRAZO.lnk" "$INSTDIR\qirazo.exe" "" "$INSTDIR\qirazo.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "QIRAZO"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\qirazo.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The QIRAZO developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\QIRAZO.lnk"
  !insertmacro UNINSTALL_FILES
  Delete "$INSTDIR\uninstall.exe"
  ; Only if empty: whatever the user put there stays.
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
