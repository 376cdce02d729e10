; SPDX-License-Identifier: GPL-3.0-or-later
; Copyright (C) 2026 The Simple Dovrant authors

; uninstall.exe, what Settings' "Uninstall" and `uninstall.exe /S` start: it checks that the
; installed program is not running, and only then hands over to the uninstaller beside it
; (uninstaller.exe, the one simple-dovrant.nsi writes). Made by scripts/windows.sh before the
; installer, which installs it:
;   makensis -DVERSION=1.0.0 -DOUTFILE=<uninstall.exe> -DICON=<.ico> uninstall-start.nsi
; An NSIS uninstaller started from the folder it removes goes on from a copy of itself in the
; temporary folder, and the one started ends at once with status 0, whatever the copy then
; finds: a silent uninstall could not tell that it removed nothing. This program is an NSIS
; installer, which runs where it is, so its own status tells: 2 when the program runs (the
; silent answer; interactively the user can close it and retry, or cancel), 0 once the
; uninstaller has been started.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestSupportedOS Win10

!define PRODUCT "Simple Dovrant"
!define PUBLISHER "Simple Dovrant developers"
!define PROGRAM "simple-dovrant.exe"
!define DATA_FOLDER "$APPDATA\${PRODUCT}"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
Icon "${ICON}"
BrandingText "${PRODUCT} ${VERSION}"

!include "LogicLib.nsh"
; Its question in the system's language among the program's twelve, English otherwise.
!include "${__FILEDIR__}\languages.nsh"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${PRODUCT} ${VERSION} Uninstall"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "${PUBLISHER}"

; Everything happens before a window would open: this program shows only its question.
Function .onInit
    !insertmacro DOVRANT_SYSTEM_LANGUAGE
    ; The installed copy's folder, which the question names.
    StrCpy $INSTDIR $EXEDIR
    check_running:
    ${If} ${FileExists} "$EXEDIR\${PROGRAM}"
        ClearErrors
        FileOpen $0 "$EXEDIR\${PROGRAM}" a
        ${If} ${Errors}
            MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
                "$(DOVRANT_RUNNING)" \
                /SD IDCANCEL IDRETRY check_running
            SetErrorLevel 2
            Quit
        ${EndIf}
        FileClose $0
    ${EndIf}

    ; The uninstaller removes this folder, itself with it: it runs from a copy in the
    ; temporary folder, told where the installed copy is (_?=, which must come last).
    GetTempFileName $1
    Delete $1
    StrCpy $1 "$1.exe"
    ClearErrors
    CopyFiles /SILENT /FILESONLY "$EXEDIR\uninstaller.exe" $1
    ${If} ${Errors}
        SetErrorLevel 2
        Quit
    ${EndIf}
    StrCpy $2 ""
    ${If} ${Silent}
        StrCpy $2 "/S "
    ${EndIf}
    ClearErrors
    Exec '"$1" $2_?=$EXEDIR'
    ; Quit in .onInit exits with 2 unless told otherwise.
    ${If} ${Errors}
        SetErrorLevel 2
    ${Else}
        SetErrorLevel 0
    ${EndIf}
    Quit
FunctionEnd

Section
SectionEnd
