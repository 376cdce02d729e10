; SPDX-License-Identifier: GPL-3.0-or-later
; Copyright (C) 2026 The Simple Dovrant authors

; The Windows installer: per user, without elevation, into %LOCALAPPDATA%\Programs. Made by
; scripts/windows.sh, which passes the folder to install (the one the zip holds) as two lists:
;   makensis -DVERSION=1.0.0 -DOUTFILE=<setup.exe> -DICON=<.ico> -DESTIMATED_SIZE=<KB>
;            -DINSTALL_FILES=<install.nsh> -DUNINSTALL_FILES=<uninstall.nsh>
;            -DUNINSTALL_START=<uninstall.exe> -DLICENSE=<LICENSE.txt> simple-dovrant.nsi
; INSTALL_FILES puts each file in place (SetOutPath, File); UNINSTALL_FILES deletes each of
; them and removes their folders once empty, so that the uninstaller removes exactly what was
; installed and nothing a user put beside it. UNINSTALL_START is uninstall.exe, made from
; uninstall-start.nsi: what Settings starts to uninstall, which checks that the program is
; not running and then starts this script's uninstaller, installed as uninstaller.exe. LICENSE
; is the program's licence as the folder holds it, shown on a page of its own.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestSupportedOS Win10

!define PRODUCT "Simple Dovrant"
!define PUBLISHER "Simple Dovrant developers"
!define PROGRAM "simple-dovrant.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\SimpleDovrant"
; The working folder of the Start menu shortcut, where the program keeps its profiles folder.
!define DATA_FOLDER "$APPDATA\${PRODUCT}"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
; An earlier copy is upgraded where it is.
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

!include "MUI2.nsh"
!include "LogicLib.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

; What is installed and where, in place of the stock advice to close every other application
; and reboot (a per-user copy replaces no system file).
; Our texts, in every language, are in languages.nsh.
!define MUI_WELCOMEPAGE_TEXT "$(DOVRANT_WELCOME)$\r$\n$\r$\n$_CLICK"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "$(DOVRANT_RUN)"
!define MUI_FINISHPAGE_RUN_FUNCTION RunProgram
!insertmacro MUI_PAGE_FINISH
!define MUI_UNCONFIRMPAGE_TEXT_TOP "$(DOVRANT_REMOVE)"
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The system's language among the program's twelve, English otherwise (the first one loaded).
!include "${__FILEDIR__}\languages.nsh"

; The file's version information, in English.
VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "${PUBLISHER}"

Function .onInit
    !insertmacro DOVRANT_SYSTEM_LANGUAGE
FunctionEnd

Function un.onInit
    !insertmacro DOVRANT_SYSTEM_LANGUAGE
FunctionEnd

; "Run Simple Dovrant" on the finish page: the program as its Start menu shortcut starts it, in
; its profiles' folder (the working folder Exec gives is the output folder). The installer asks
; for no elevation, and neither does the program it starts.
Function RunProgram
    SetOutPath "${DATA_FOLDER}"
    Exec '"$INSTDIR\${PROGRAM}"'
    SetOutPath "$INSTDIR"
FunctionEnd

; A running copy holds its files: ask the user to close it, or give up (the silent answer).
!macro CLOSE_RUNNING_PROGRAM
    check_running:
    ${If} ${FileExists} "$INSTDIR\${PROGRAM}"
        ClearErrors
        FileOpen $0 "$INSTDIR\${PROGRAM}" a
        ${If} ${Errors}
            MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
                "$(DOVRANT_RUNNING)" \
                /SD IDCANCEL IDRETRY check_running
            Abort "$(DOVRANT_STOPPED)"
        ${EndIf}
        FileClose $0
    ${EndIf}
!macroend

Section "Install"
    SetShellVarContext current
    !insertmacro CLOSE_RUNNING_PROGRAM
    !include "${INSTALL_FILES}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstaller.exe"
    File "/oname=$INSTDIR\uninstall.exe" "${UNINSTALL_START}"

    ; The shortcut's "Start in" folder is the output folder at the time it is made.
    CreateDirectory "${DATA_FOLDER}"
    SetOutPath "${DATA_FOLDER}"
    CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}" "" \
        "$INSTDIR\${PROGRAM}" 0 SW_SHOWNORMAL "" "$(DOVRANT_SHORTCUT)"
    SetOutPath "$INSTDIR"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${ESTIMATED_SIZE}
SectionEnd

; The profile shortcuts the program made in folder (the Start menu's Programs, the Startup
; folder) would start a program that is gone: each shortcut there whose target is the
; installed program and whose arguments start a profile (--run) is removed. Other programs'
; shortcuts stay. The shortcuts are read with the shell's IShellLinkW and IPersistFile.
!define CLSID_ShellLink "{00021401-0000-0000-C000-000000000046}"
!define IID_IShellLinkW "{000214F9-0000-0000-C000-000000000046}"
!define IID_IPersistFile "{0000010B-0000-0000-C000-000000000046}"
!macro REMOVE_PROFILE_SHORTCUTS FOLDER
    Push "${FOLDER}"
    Call un.RemoveProfileShortcuts
!macroend

Function un.RemoveProfileShortcuts
    Exch $R0 ; the folder
    Push $R1
    Push $R2
    Push $R3
    Push $R4
    Push $R5
    Push $R6
    FindFirst $R1 $R2 "$R0\*.lnk"
    ${DoWhile} $R2 != ""
        StrCpy $R5 ""
        StrCpy $R6 ""
        System::Call 'ole32::CoCreateInstance(g "${CLSID_ShellLink}", p 0, i 1, \
            g "${IID_IShellLinkW}", *p .R3) i .r0'
        ${If} $0 = 0
            System::Call '$R3->0(g "${IID_IPersistFile}", *p .R4) i .r0'
            ${If} $0 = 0
                System::Call '$R4->5(w "$R0\$R2", i 0) i .r0'
                ${If} $0 = 0
                    System::Call '$R3->3(w .R5, i ${NSIS_MAX_STRLEN}, p 0, i 0)'
                    System::Call '$R3->10(w .R6, i ${NSIS_MAX_STRLEN})'
                ${EndIf}
                System::Call '$R4->2()'
            ${EndIf}
            System::Call '$R3->2()'
        ${EndIf}
        StrCpy $R6 $R6 6
        ${If} $R5 == "$INSTDIR\${PROGRAM}"
        ${AndIf} $R6 == "--run "
            Delete "$R0\$R2"
        ${EndIf}
        FindNext $R1 $R2
    ${Loop}
    FindClose $R1
    Pop $R6
    Pop $R5
    Pop $R4
    Pop $R3
    Pop $R2
    Pop $R1
    Pop $R0
FunctionEnd

Section "Uninstall"
    SetShellVarContext current
    !insertmacro CLOSE_RUNNING_PROGRAM
    System::Call 'ole32::CoInitializeEx(p 0, i 2) i .r0'
    !insertmacro REMOVE_PROFILE_SHORTCUTS "$SMPROGRAMS"
    !insertmacro REMOVE_PROFILE_SHORTCUTS "$SMSTARTUP"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    !include "${UNINSTALL_FILES}"
    Delete "$INSTDIR\uninstaller.exe"
    ; uninstall.exe, which started this copy, ends right after: wait for it to go.
    StrCpy $0 0
    ${DoWhile} ${FileExists} "$INSTDIR\uninstall.exe"
        Delete "$INSTDIR\uninstall.exe"
        IntOp $0 $0 + 1
        ${If} $0 >= 100
            ${Break}
        ${EndIf}
        ${If} ${FileExists} "$INSTDIR\uninstall.exe"
            Sleep 100
        ${EndIf}
    ${Loop}
    RMDir "$INSTDIR"
    ; The profiles stay, and with them this folder; it goes only when nothing is left in it.
    RMDir "${DATA_FOLDER}"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ; This copy, in the temporary folder, goes at the next start of Windows.
    Delete /REBOOTOK "$EXEPATH"
SectionEnd
