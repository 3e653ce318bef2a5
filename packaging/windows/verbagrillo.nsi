; The VerbaGrillo installer for Windows, made with makensis on Linux by ./test.sh --windows:
;
;   makensis -DVERSION=1.0 -DSTAGE=<cmake --install prefix> -DOUTFILE=<setup.exe> verbagrillo.nsi
;
; It installs the program for every user of the machine, with a Start menu entry and an
; uninstaller, and makes the folder where the program saves its puzzles, writable by the users
; (the program never creates it, and a standard user cannot write under Program Files).
; /S installs silently.

; A 64-bit installer for a 64-bit program: it runs where the program runs, and sees the 64-bit
; Program Files and registry as they are.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"

!define PRODUCT "VerbaGrillo"
!define PUZZLES "C:\Programmi\VerbaGrillo"
; Never the puzzles' folder, which every user may write in: on an Italian Windows C:\Programmi
; leads to Program Files, so Program Files\VerbaGrillo is that same folder.
!define PROGRAM_FOLDER "VerbaGrillo Programma"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define APP_KEY "Software\Classes\Applications\verbagrillo.exe"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PROGRAM_FOLDER}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

!define MUI_ICON "${STAGE}\verbagrillo.ico"
!define MUI_UNICON "${STAGE}\verbagrillo.ico"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Italian"

Function .onInit
    SetShellVarContext all
FunctionEnd

; The program's folder may be neither the puzzles' folder nor inside it (StrCmp ignores case).
Function .onVerifyInstDir
    StrCmp "$INSTDIR" "${PUZZLES}" refuse
    StrLen $1 "${PUZZLES}\"
    StrCpy $0 "$INSTDIR" $1
    StrCmp $0 "${PUZZLES}\" refuse
    StrCmp "$INSTDIR" "$PROGRAMFILES64\${PRODUCT}" refuse
    StrLen $1 "$PROGRAMFILES64\${PRODUCT}\"
    StrCpy $0 "$INSTDIR" $1
    StrCmp $0 "$PROGRAMFILES64\${PRODUCT}\" refuse
    Return
refuse:
    Abort
FunctionEnd

Function un.onInit
    SetShellVarContext all
FunctionEnd

Section "${PRODUCT}"
    SetOutPath "$INSTDIR"
    File "${STAGE}\verbagrillo.exe"
    File "${STAGE}\verbagrillo.ico"
    File "${STAGE}\qt.conf"
    File "${STAGE}\*.dll"
    SetOutPath "$INSTDIR\plugins"
    File /r "${STAGE}\plugins\*.*"
    SetOutPath "$INSTDIR\translations"
    File "${STAGE}\translations\*.qm"
    SetOutPath "$INSTDIR"

    ; The puzzles' folder, kept by the uninstaller; every user of the machine may write in it.
    CreateDirectory "${PUZZLES}"
    nsExec::ExecToLog 'icacls "${PUZZLES}" /grant *S-1-5-32-545:(OI)(CI)M'
    Pop $0

    CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\verbagrillo.exe" "" \
        "$INSTDIR\verbagrillo.exe" 0

    WriteUninstaller "$INSTDIR\uninstall.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\verbagrillo.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1

    ; "Apri con" for .txt files, which opens a saved puzzle: the program is offered among the
    ; others, and never made the default for text.
    WriteRegStr HKLM "${APP_KEY}" "FriendlyAppName" "${PRODUCT}"
    WriteRegStr HKLM "${APP_KEY}\shell\open\command" "" '"$INSTDIR\verbagrillo.exe" "%1"'
    WriteRegStr HKLM "${APP_KEY}\SupportedTypes" ".txt" ""
    WriteRegStr HKLM "Software\Classes\.txt\OpenWithList\verbagrillo.exe" "" ""
SectionEnd

Section "Uninstall"
    ; Only what the installer put there: the folder may have been chosen among others' files,
    ; and the puzzles in ${PUZZLES} are the user's.
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    Delete "$INSTDIR\verbagrillo.exe"
    Delete "$INSTDIR\verbagrillo.ico"
    Delete "$INSTDIR\qt.conf"
    Delete "$INSTDIR\Qt6Core.dll"
    Delete "$INSTDIR\Qt6Gui.dll"
    Delete "$INSTDIR\Qt6Widgets.dll"
    Delete "$INSTDIR\Qt6PrintSupport.dll"
    Delete "$INSTDIR\libstdc++-6.dll"
    Delete "$INSTDIR\libgcc_s_seh-1.dll"
    Delete "$INSTDIR\libwinpthread-1.dll"
    Delete "$INSTDIR\plugins\platforms\qwindows.dll"
    Delete "$INSTDIR\plugins\styles\qwindowsvistastyle.dll"
    Delete "$INSTDIR\translations\qtbase_it.qm"
    RMDir "$INSTDIR\plugins\platforms"
    RMDir "$INSTDIR\plugins\styles"
    RMDir "$INSTDIR\plugins"
    RMDir "$INSTDIR\translations"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    DeleteRegKey HKLM "${APP_KEY}"
    DeleteRegKey HKLM "Software\Classes\.txt\OpenWithList\verbagrillo.exe"
SectionEnd
