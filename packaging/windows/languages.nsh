; SPDX-License-Identifier: GPL-3.0-or-later
; Copyright (C) 2026 The Simple Dovrant authors

; The languages of the installer, the uninstaller and uninstall.exe: the program's twelve, with
; NSIS's own texts for their pages and buttons (MUI2's language files where MUI2 is included,
; else the plain .nlf) and ours below, one LangString per language. NSIS takes the Windows
; display language, or one of the same primary language, and else the first loaded: English.
; Included after PRODUCT, VERSION and DATA_FOLDER are defined and LogicLib is included, by
; simple-dovrant.nsi and uninstall-start.nsi (which asks only DOVRANT_RUNNING). Saved as UTF-8
; with its byte order mark, which is how makensis knows it.

!macro DOVRANT_LANGUAGE NAME
    !ifdef MUI_INCLUDED
        !insertmacro MUI_LANGUAGE "${NAME}"
    !else
        LoadLanguageFile "${NSISDIR}\Contrib\Language files\${NAME}.nlf"
    !endif
!macroend

!insertmacro DOVRANT_LANGUAGE "English"
!insertmacro DOVRANT_LANGUAGE "German"
!insertmacro DOVRANT_LANGUAGE "French"
!insertmacro DOVRANT_LANGUAGE "Spanish"
!insertmacro DOVRANT_LANGUAGE "Italian"
!insertmacro DOVRANT_LANGUAGE "PortugueseBR"
!insertmacro DOVRANT_LANGUAGE "Russian"
!insertmacro DOVRANT_LANGUAGE "Polish"
!insertmacro DOVRANT_LANGUAGE "Turkish"
!insertmacro DOVRANT_LANGUAGE "SimpChinese"
!insertmacro DOVRANT_LANGUAGE "Japanese"
!insertmacro DOVRANT_LANGUAGE "Korean"
!insertmacro DOVRANT_LANGUAGE "Arabic"

; The installer's first page, before the stock "Click Next to continue".
LangString DOVRANT_WELCOME ${LANG_ENGLISH} "Setup will install ${PRODUCT} ${VERSION} for you alone, without administrator rights: the program into $INSTDIR (you can choose another folder on the next page) and a shortcut in the Start menu, which starts it in ${DATA_FOLDER}, where it keeps your profiles."
LangString DOVRANT_WELCOME ${LANG_GERMAN} "Das Setup installiert ${PRODUCT} ${VERSION} nur für Sie, ohne Administratorrechte: das Programm in $INSTDIR (auf der nächsten Seite können Sie einen anderen Ordner wählen) und eine Verknüpfung im Startmenü, die es in ${DATA_FOLDER} startet, wo es Ihre Profile aufbewahrt."
LangString DOVRANT_WELCOME ${LANG_FRENCH} "Cet assistant va installer ${PRODUCT} ${VERSION} pour vous seul, sans droits d’administrateur : le programme dans $INSTDIR (vous pourrez choisir un autre dossier à la page suivante) et un raccourci dans le menu Démarrer, qui le lance dans ${DATA_FOLDER}, où il conserve vos profils."
LangString DOVRANT_WELCOME ${LANG_SPANISH} "El asistente instalará ${PRODUCT} ${VERSION} solo para usted, sin permisos de administrador: el programa en $INSTDIR (en la página siguiente puede elegir otra carpeta) y un acceso directo en el menú Inicio, que lo inicia en ${DATA_FOLDER}, donde guarda sus perfiles."
LangString DOVRANT_WELCOME ${LANG_ITALIAN} "Il programma di installazione installerà ${PRODUCT} ${VERSION} solo per te, senza diritti di amministratore: il programma in $INSTDIR (nella pagina successiva puoi scegliere un’altra cartella) e un collegamento nel menu Start, che lo avvia in ${DATA_FOLDER}, dove conserva i tuoi profili."
LangString DOVRANT_WELCOME ${LANG_PORTUGUESEBR} "O instalador vai instalar o ${PRODUCT} ${VERSION} só para você, sem direitos de administrador: o programa em $INSTDIR (você pode escolher outra pasta na próxima página) e um atalho no menu Iniciar, que o inicia em ${DATA_FOLDER}, onde ele guarda seus perfis."
LangString DOVRANT_WELCOME ${LANG_RUSSIAN} "Программа установки установит ${PRODUCT} ${VERSION} только для вас, без прав администратора: саму программу в $INSTDIR (на следующей странице можно выбрать другую папку) и ярлык в меню «Пуск», который запускает её в ${DATA_FOLDER}, где она хранит ваши профили."
LangString DOVRANT_WELCOME ${LANG_POLISH} "Instalator zainstaluje ${PRODUCT} ${VERSION} tylko dla Ciebie, bez uprawnień administratora: program w folderze $INSTDIR (na następnej stronie możesz wybrać inny folder) oraz skrót w menu Start, który uruchamia go w folderze ${DATA_FOLDER}, gdzie przechowuje Twoje profile."
LangString DOVRANT_WELCOME ${LANG_TURKISH} "Kurulum, ${PRODUCT} ${VERSION} uygulamasını yönetici hakları olmadan yalnızca sizin için kuracak: programı $INSTDIR klasörüne (sonraki sayfada başka bir klasör seçebilirsiniz) ve Başlat menüsüne, programı profillerinizi sakladığı ${DATA_FOLDER} klasöründe başlatan bir kısayol."
LangString DOVRANT_WELCOME ${LANG_SIMPCHINESE} "安装程序将只为你安装 ${PRODUCT} ${VERSION}，无需管理员权限：程序安装到 $INSTDIR（可在下一页选择其他文件夹），并在“开始”菜单中添加一个快捷方式，它在 ${DATA_FOLDER} 中启动程序，程序在那里保存你的配置文件。"
LangString DOVRANT_WELCOME ${LANG_JAPANESE} "${PRODUCT} ${VERSION} を、管理者権限なしで、あなた専用にインストールします。プログラムは $INSTDIR に (次のページで別のフォルダーを選べます)、スタート メニューにはショートカットを作成します。このショートカットは、プロファイルを保存する ${DATA_FOLDER} でプログラムを起動します。"
LangString DOVRANT_WELCOME ${LANG_KOREAN} "관리자 권한 없이 현재 사용자만을 위해 ${PRODUCT} ${VERSION}을(를) 설치합니다. 프로그램은 $INSTDIR에 설치되고(다음 페이지에서 다른 폴더를 선택할 수 있습니다), 시작 메뉴에는 바로 가기가 추가됩니다. 이 바로 가기는 프로필을 보관하는 ${DATA_FOLDER}에서 프로그램을 시작합니다."
LangString DOVRANT_WELCOME ${LANG_ARABIC} "سيثبّت معالج الإعداد ${PRODUCT} ${VERSION} لك وحدك، دون صلاحيات المسؤول: البرنامج في $INSTDIR (يمكنك اختيار مجلد آخر في الصفحة التالية) واختصارًا في قائمة ابدأ يشغّله في ${DATA_FOLDER}، حيث يحفظ ملفات التعريف الخاصة بك."

; The finish page's check box.
LangString DOVRANT_RUN ${LANG_ENGLISH} "Run ${PRODUCT}"
LangString DOVRANT_RUN ${LANG_GERMAN} "${PRODUCT} starten"
LangString DOVRANT_RUN ${LANG_FRENCH} "Lancer ${PRODUCT}"
LangString DOVRANT_RUN ${LANG_SPANISH} "Ejecutar ${PRODUCT}"
LangString DOVRANT_RUN ${LANG_ITALIAN} "Avvia ${PRODUCT}"
LangString DOVRANT_RUN ${LANG_PORTUGUESEBR} "Executar o ${PRODUCT}"
LangString DOVRANT_RUN ${LANG_RUSSIAN} "Запустить ${PRODUCT}"
LangString DOVRANT_RUN ${LANG_POLISH} "Uruchom ${PRODUCT}"
LangString DOVRANT_RUN ${LANG_TURKISH} "${PRODUCT} uygulamasını çalıştır"
LangString DOVRANT_RUN ${LANG_SIMPCHINESE} "运行 ${PRODUCT}"
LangString DOVRANT_RUN ${LANG_JAPANESE} "${PRODUCT} を実行する"
LangString DOVRANT_RUN ${LANG_KOREAN} "${PRODUCT} 실행"
LangString DOVRANT_RUN ${LANG_ARABIC} "تشغيل ${PRODUCT}"

; The uninstaller's first page.
LangString DOVRANT_REMOVE ${LANG_ENGLISH} "${PRODUCT} will be removed from $INSTDIR, with its Start menu shortcut and the shortcuts it made for your profiles. Your profiles are kept: ${DATA_FOLDER}\profiles stays as it is."
LangString DOVRANT_REMOVE ${LANG_GERMAN} "${PRODUCT} wird aus $INSTDIR entfernt, mit seiner Verknüpfung im Startmenü und den Verknüpfungen, die es für Ihre Profile angelegt hat. Ihre Profile bleiben erhalten: ${DATA_FOLDER}\profiles bleibt, wie es ist."
LangString DOVRANT_REMOVE ${LANG_FRENCH} "${PRODUCT} va être supprimé de $INSTDIR, avec son raccourci du menu Démarrer et les raccourcis qu’il a créés pour vos profils. Vos profils sont conservés : ${DATA_FOLDER}\profiles reste tel quel."
LangString DOVRANT_REMOVE ${LANG_SPANISH} "${PRODUCT} se quitará de $INSTDIR, junto con su acceso directo del menú Inicio y los accesos directos que creó para sus perfiles. Sus perfiles se conservan: ${DATA_FOLDER}\profiles queda tal como está."
LangString DOVRANT_REMOVE ${LANG_ITALIAN} "${PRODUCT} verrà rimosso da $INSTDIR, insieme al suo collegamento nel menu Start e ai collegamenti che ha creato per i tuoi profili. I tuoi profili vengono conservati: ${DATA_FOLDER}\profiles resta com’è."
LangString DOVRANT_REMOVE ${LANG_PORTUGUESEBR} "O ${PRODUCT} será removido de $INSTDIR, com seu atalho no menu Iniciar e os atalhos que ele criou para seus perfis. Seus perfis são mantidos: ${DATA_FOLDER}\profiles fica como está."
LangString DOVRANT_REMOVE ${LANG_RUSSIAN} "${PRODUCT} будет удалена из $INSTDIR вместе с ярлыком в меню «Пуск» и ярлыками, которые она создала для ваших профилей. Ваши профили сохранятся: ${DATA_FOLDER}\profiles останется без изменений."
LangString DOVRANT_REMOVE ${LANG_POLISH} "${PRODUCT} zostanie usunięty z folderu $INSTDIR wraz ze skrótem w menu Start i skrótami, które utworzył dla Twoich profili. Twoje profile zostaną zachowane: ${DATA_FOLDER}\profiles pozostanie bez zmian."
LangString DOVRANT_REMOVE ${LANG_TURKISH} "${PRODUCT}, Başlat menüsündeki kısayolu ve profilleriniz için oluşturduğu kısayollarla birlikte $INSTDIR klasöründen kaldırılacak. Profilleriniz korunur: ${DATA_FOLDER}\profiles olduğu gibi kalır."
LangString DOVRANT_REMOVE ${LANG_SIMPCHINESE} "将从 $INSTDIR 中删除 ${PRODUCT}，以及它在“开始”菜单中的快捷方式和它为你的配置文件创建的快捷方式。你的配置文件会保留：${DATA_FOLDER}\profiles 保持原样。"
LangString DOVRANT_REMOVE ${LANG_JAPANESE} "${PRODUCT} を $INSTDIR から削除します。スタート メニューのショートカットと、プロファイル用に作成したショートカットも削除されます。プロファイルは残ります: ${DATA_FOLDER}\profiles はそのままです。"
LangString DOVRANT_REMOVE ${LANG_KOREAN} "${PRODUCT}이(가) $INSTDIR에서 제거되며, 시작 메뉴 바로 가기와 프로필용으로 만든 바로 가기도 함께 제거됩니다. 프로필은 유지됩니다. ${DATA_FOLDER}\profiles는 그대로 남습니다."
LangString DOVRANT_REMOVE ${LANG_ARABIC} "ستتم إزالة ${PRODUCT} من $INSTDIR، مع اختصاره في قائمة ابدأ والاختصارات التي أنشأها لملفات التعريف الخاصة بك. ستبقى ملفات التعريف الخاصة بك: يبقى ${DATA_FOLDER}\profiles كما هو."

; The box while the installed program runs; Retry as Windows names the button.
LangString DOVRANT_RUNNING ${LANG_ENGLISH} "${PRODUCT} is running from $INSTDIR. Close it, then choose Retry."
LangString DOVRANT_RUNNING ${LANG_GERMAN} "${PRODUCT} wird gerade aus $INSTDIR ausgeführt. Schließen Sie das Programm, und wählen Sie dann „Wiederholen“."
LangString DOVRANT_RUNNING ${LANG_FRENCH} "${PRODUCT} est en cours d’exécution depuis $INSTDIR. Fermez-le, puis choisissez « Réessayer »."
LangString DOVRANT_RUNNING ${LANG_SPANISH} "${PRODUCT} se está ejecutando desde $INSTDIR. Ciérrelo y elija «Reintentar»."
LangString DOVRANT_RUNNING ${LANG_ITALIAN} "${PRODUCT} è in esecuzione da $INSTDIR. Chiudilo, poi scegli «Riprova»."
LangString DOVRANT_RUNNING ${LANG_PORTUGUESEBR} "O ${PRODUCT} está em execução a partir de $INSTDIR. Feche-o e escolha “Repetir”."
LangString DOVRANT_RUNNING ${LANG_RUSSIAN} "${PRODUCT} запущена из $INSTDIR. Закройте её, а затем нажмите «Повторить»."
LangString DOVRANT_RUNNING ${LANG_POLISH} "${PRODUCT} jest uruchomiony z folderu $INSTDIR. Zamknij go, a następnie wybierz „Ponów próbę”."
LangString DOVRANT_RUNNING ${LANG_TURKISH} "${PRODUCT}, $INSTDIR klasöründen çalışıyor. Uygulamayı kapatın, ardından Yeniden Dene’yi seçin."
LangString DOVRANT_RUNNING ${LANG_SIMPCHINESE} "${PRODUCT} 正在从 $INSTDIR 运行。请先关闭它，然后选择“重试”。"
LangString DOVRANT_RUNNING ${LANG_JAPANESE} "${PRODUCT} が $INSTDIR から実行されています。終了してから [再試行] を選んでください。"
LangString DOVRANT_RUNNING ${LANG_KOREAN} "${PRODUCT}이(가) $INSTDIR에서 실행 중입니다. 프로그램을 닫은 다음 [다시 시도]를 선택하세요."
LangString DOVRANT_RUNNING ${LANG_ARABIC} "${PRODUCT} قيد التشغيل من $INSTDIR. أغلقه، ثم اختر «إعادة المحاولة»."

; What the installer and uninstaller log when they give up.
LangString DOVRANT_STOPPED ${LANG_ENGLISH} "${PRODUCT} is running from $INSTDIR."
LangString DOVRANT_STOPPED ${LANG_GERMAN} "${PRODUCT} wird gerade aus $INSTDIR ausgeführt."
LangString DOVRANT_STOPPED ${LANG_FRENCH} "${PRODUCT} est en cours d’exécution depuis $INSTDIR."
LangString DOVRANT_STOPPED ${LANG_SPANISH} "${PRODUCT} se está ejecutando desde $INSTDIR."
LangString DOVRANT_STOPPED ${LANG_ITALIAN} "${PRODUCT} è in esecuzione da $INSTDIR."
LangString DOVRANT_STOPPED ${LANG_PORTUGUESEBR} "O ${PRODUCT} está em execução a partir de $INSTDIR."
LangString DOVRANT_STOPPED ${LANG_RUSSIAN} "${PRODUCT} запущена из $INSTDIR."
LangString DOVRANT_STOPPED ${LANG_POLISH} "${PRODUCT} jest uruchomiony z folderu $INSTDIR."
LangString DOVRANT_STOPPED ${LANG_TURKISH} "${PRODUCT}, $INSTDIR klasöründen çalışıyor."
LangString DOVRANT_STOPPED ${LANG_SIMPCHINESE} "${PRODUCT} 正在从 $INSTDIR 运行。"
LangString DOVRANT_STOPPED ${LANG_JAPANESE} "${PRODUCT} が $INSTDIR から実行されています。"
LangString DOVRANT_STOPPED ${LANG_KOREAN} "${PRODUCT}이(가) $INSTDIR에서 실행 중입니다."
LangString DOVRANT_STOPPED ${LANG_ARABIC} "${PRODUCT} قيد التشغيل من $INSTDIR."

; The Start menu shortcut's comment.
LangString DOVRANT_SHORTCUT ${LANG_ENGLISH} "Start a profile of programs one after another"
LangString DOVRANT_SHORTCUT ${LANG_GERMAN} "Die Programme eines Profils nacheinander starten"
LangString DOVRANT_SHORTCUT ${LANG_FRENCH} "Lancer les programmes d’un profil l’un après l’autre"
LangString DOVRANT_SHORTCUT ${LANG_SPANISH} "Iniciar los programas de un perfil uno tras otro"
LangString DOVRANT_SHORTCUT ${LANG_ITALIAN} "Avvia i programmi di un profilo uno dopo l’altro"
LangString DOVRANT_SHORTCUT ${LANG_PORTUGUESEBR} "Inicia os programas de um perfil, um após o outro"
LangString DOVRANT_SHORTCUT ${LANG_RUSSIAN} "Запускает программы профиля одну за другой"
LangString DOVRANT_SHORTCUT ${LANG_POLISH} "Uruchamia programy profilu jeden po drugim"
LangString DOVRANT_SHORTCUT ${LANG_TURKISH} "Bir profilin programlarını sırayla başlatır"
LangString DOVRANT_SHORTCUT ${LANG_SIMPCHINESE} "依次启动一个配置文件中的程序"
LangString DOVRANT_SHORTCUT ${LANG_JAPANESE} "プロファイルのプログラムを順番に起動します"
LangString DOVRANT_SHORTCUT ${LANG_KOREAN} "프로필의 프로그램을 차례로 시작합니다"
LangString DOVRANT_SHORTCUT ${LANG_ARABIC} "يشغّل برامج ملف تعريف واحدًا تلو الآخر"

; The program speaks Chinese in Simplified characters (zh_CN) and Portuguese of Brazil only, and
; English to the other Chinese and Portuguese: so do these, where NSIS took the nearest table.
!macro DOVRANT_SYSTEM_LANGUAGE
    Push $0
    System::Call 'kernel32::GetUserDefaultUILanguage() i .r0'
    ${If} $LANGUAGE = ${LANG_SIMPCHINESE}
    ${OrIf} $LANGUAGE = ${LANG_PORTUGUESEBR}
        ${If} $0 <> $LANGUAGE
            StrCpy $LANGUAGE ${LANG_ENGLISH}
        ${EndIf}
    ${EndIf}
    Pop $0
!macroend
