; The VerbaGrillo installer for Windows, made with makensis on Linux by ./test.sh --windows:
;
;   makensis -DVERSION=1.0 -DSTAGE=<cmake --install prefix> -DOUTFILE=<setup.exe> verbagrillo.nsi
;
; It installs the program for every user of the machine, with a Start menu entry and an
; uninstaller, and makes the folder where the program saves its puzzles, writable by the users
; (the program never creates it, and a standard user cannot write under Program Files).
; /S installs silently: no page, no question, no program started at the end.

; A 64-bit installer for a 64-bit program: it runs where the program runs, and sees the 64-bit
; Program Files and registry as they are.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "StrFunc.nsh"

; Declared once, for the uninstaller.
${UnStrStr}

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

; The GPL binds whoever copies or changes the program, not whoever uses it: the page tells what
; it is, and goes on with Avanti rather than asking to accept it.
!define MUI_PAGE_HEADER_TEXT "Licenza"
!define MUI_PAGE_HEADER_SUBTEXT "VerbaGrillo è software libero, con la licenza GNU GPL."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Per usare VerbaGrillo non occorre accettare questa licenza: \
    dice a quali condizioni lo si può copiare, modificare e distribuire. $_CLICK"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
; The repository's licence, found from the script's folder, where makensis works.
!insertmacro MUI_PAGE_LICENSE "..\..\LICENSE"

!define MUI_DIRECTORYPAGE_TEXT_TOP "VerbaGrillo verrà installato in questa cartella; per \
    sceglierne un'altra, seleziona 'Sfoglia'. Non può essere la cartella dove vengono salvati i \
    VerbaGrillo, ${PUZZLES}, né una cartella al suo interno. $_CLICK"
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE RefusePuzzlesFolder
!insertmacro MUI_PAGE_DIRECTORY

!insertmacro MUI_PAGE_INSTFILES

!define MUI_FINISHPAGE_TEXT "$(^NameDA) è stato installato: si avvia dal menu Start.$\r$\n$\r$\n\
    I VerbaGrillo finiti vengono salvati nella cartella:$\r$\n${PUZZLES}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\verbagrillo.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Avvia VerbaGrillo"
!insertmacro MUI_PAGE_FINISH

!define MUI_UNCONFIRMPAGE_TEXT_TOP "$(^NameDA) verrà disinstallato da questa cartella.$\r$\n\
    I VerbaGrillo salvati in ${PUZZLES} restano dove sono.$\r$\n$_CLICK"
!insertmacro MUI_UNPAGE_CONFIRM

; The uninstaller's headers say what became of the puzzles (Italian's own abort text is
; misspelt).
!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "Disinstallazione completata"
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "$(^NameDA) è stato disinstallato; i VerbaGrillo \
    salvati in ${PUZZLES} sono rimasti al loro posto."
!define MUI_INSTFILESPAGE_ABORTHEADER_TEXT "Disinstallazione interrotta"
!define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "La disinstallazione non è stata completata."
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Italian"

; What the uninstaller did stays on its page, down to the puzzles it kept.
ShowUninstDetails show

; The last line of the progress page, which Italian words as "Installazione completata" for the
; uninstaller as well: the text is a variable, set as each of them starts.
Var DoneText
CompletedText "$DoneText"

Function .onInit
    SetShellVarContext all
    StrCpy $DoneText "Installazione completata"
FunctionEnd

; The program's folder may be neither the puzzles' folder nor inside it, and the page says why.
; The check is made on leaving the page rather than as the folder is typed, which would only
; grey out Installa without a word. The folder is compared as Windows will take it, so that
; "..", doubled backslashes or blanks at the end are no way around it (StrCmp ignores case).
Function InPuzzlesFolder ; $5: 1 when $INSTDIR is the puzzles' folder or inside it, else 0
    StrCpy $0 "$INSTDIR"
    System::Call 'kernel32::GetFullPathNameW(w r0, i ${NSIS_MAX_STRLEN}, w .r1, p 0) i .r2'
    ${If} $2 = 0
    ${OrIf} $2 >= ${NSIS_MAX_STRLEN}
        StrCpy $1 "$0"
    ${EndIf}
    StrCpy $1 "$1\"
    StrLen $2 "${PUZZLES}\"
    StrCpy $3 "$1" $2
    StrLen $2 "$PROGRAMFILES64\${PRODUCT}\"
    StrCpy $4 "$1" $2
    StrCpy $5 0
    ${If} $3 == "${PUZZLES}\"
    ${OrIf} $4 == "$PROGRAMFILES64\${PRODUCT}\"
        StrCpy $5 1
    ${EndIf}
FunctionEnd

Function RefusePuzzlesFolder
    Call InPuzzlesFolder
    ${If} $5 == 1
        ; The paths on lines of their own: a box would break them at a backslash.
        MessageBox MB_OK|MB_ICONEXCLAMATION "Il programma non può essere installato in questa \
            cartella: è la cartella dove vengono salvati i VerbaGrillo, o una cartella al suo \
            interno.$\r$\n$\r$\n${PUZZLES}$\r$\n$PROGRAMFILES64\${PRODUCT}$\r$\n(in Windows \
            italiano, due nomi della stessa cartella)$\r$\n$\r$\nOgni utente del computer può \
            scrivere in quella cartella, e un programma non deve stare dove chiunque può \
            cambiarlo. Scegli un'altra cartella, per esempio:$\r$\n$\r$\n\
            $PROGRAMFILES64\${PROGRAM_FOLDER}"
        ; Back to the folder's field, its text selected, for another folder to be typed at once.
        FindWindow $1 "#32770" "" $HWNDPARENT
        GetDlgItem $1 $1 1019
        SendMessage $HWNDPARENT ${WM_NEXTDLGCTL} $1 1
        Abort
    ${EndIf}
FunctionEnd

Function un.onInit
    SetShellVarContext all
    StrCpy $DoneText "Disinstallazione completata"
FunctionEnd

Section "${PRODUCT}" SecProgram
    ; A silent install takes its folder from /D, with no folder page: refused here too, with an
    ; exit status that says so.
    Call InPuzzlesFolder
    ${If} $5 == 1
        SetErrorLevel 2
        Abort "La cartella dei VerbaGrillo non può contenere il programma."
    ${EndIf}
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
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "https://www.verbagrillo.it/"
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ; The size in KB of what was installed: the files of this section and the uninstaller. Not
    ; the whole folder's, which may hold others' files, or be all of Program Files.
    SectionGetSize ${SecProgram} $0
    ${GetSize} "$INSTDIR" "/M=uninstall.exe /S=0K /G=0" $1 $2 $3
    IntOp $0 $0 + $1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0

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
    ; The program's own settings, of the user who uninstalls it: the class sheet's choices.
    SetShellVarContext current
    Delete "$LOCALAPPDATA\${PRODUCT}\verbagrillo.ini"
    RMDir "$LOCALAPPDATA\${PRODUCT}"
    ; Qt's file dialog keeps the folder it was last in under a key that every Qt program shares:
    ; it goes when that folder was this program's.
    ReadRegStr $0 HKCU "Software\QtProject\OrganizationDefaults\FileDialog" "lastVisited"
    ${UnStrStr} $1 $0 "${PRODUCT}"
    ${If} $1 != ""
        DeleteRegKey HKCU "Software\QtProject\OrganizationDefaults\FileDialog"
        DeleteRegKey /ifempty HKCU "Software\QtProject\OrganizationDefaults"
        DeleteRegKey /ifempty HKCU "Software\QtProject"
    ${EndIf}
    SetShellVarContext all
    DetailPrint "I VerbaGrillo salvati in ${PUZZLES} restano dove sono."
SectionEnd
