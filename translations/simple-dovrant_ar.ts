<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>يعرض هذه المساعدة ثم يخرج.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>يعرض الإصدار ثم يخرج.</translation>
    </message>
    <message>
        <source>Start the programs of profile &lt;name&gt;, then exit.</source>
        <translation>يشغّل برامج ملف التعريف &lt;الاسم&gt; ثم يخرج.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>الثواني</translation>
    </message>
    <message>
        <source>Print the profile names, one a line, and exit.</source>
        <translation>يطبع أسماء ملفات التعريف، اسمًا في كل سطر، ثم يخرج.</translation>
    </message>
    <message>
        <source>Starts the programs of a profile one after another, with a pause between two starts.
Without options the window opens. Profiles are read from the folder
&quot;profiles&quot; in the working directory, here:
%1</source>
        <translation>يشغّل برامج ملف تعريف واحدًا تلو الآخر، مع مهلة بين كل تشغيلين.
بدون خيارات تُفتح النافذة. تُقرأ ملفات التعريف من المجلد
«profiles» في دليل العمل، وهو هنا:
%1</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>خيار غير معروف «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>خيارات غير معروفة: %1.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>وسيط غير متوقع «%1».</translation>
    </message>
    <message>
        <source>Nothing to do: give &apos;%1&apos;, &apos;%2&apos;, &apos;%3&apos; or &apos;%4&apos;.</source>
        <translation>لا شيء لفعله: حدّد «%1» أو «%2» أو «%3» أو «%4».</translation>
    </message>
    <message>
        <source>Invalid delay &apos;%1&apos;: give a whole number of seconds from 0 to %2.</source>
        <translation>تأخير غير صالح «%1»: حدّد عددًا صحيحًا من الثواني من 0 إلى %2.</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <translation>جرّب «%1».</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Never show a box: report problems on standard error only.</source>
        <translation>لا يعرض أي مربع حوار: يبلّغ عن المشكلات في الخطأ القياسي فقط.</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; can be given only once.</source>
        <translation>لا يمكن تحديد الخيار «%1» إلا مرة واحدة.</translation>
    </message>
    <message>
        <source>Options &apos;%1&apos; and &apos;%2&apos; cannot be given together.</source>
        <translation>لا يمكن تحديد الخيارين «%1» و«%2» معًا.</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; goes with &apos;%2&apos; only.</source>
        <translation>لا يُستخدم الخيار «%1» إلا مع «%2».</translation>
    </message>
    <message>
        <source>Usage: %1 [--run &lt;name&gt; [--delay &lt;seconds&gt;] [--no-dialog] | --list | --help | --version]</source>
        <translation>الاستخدام: %1 [--run &lt;الاسم&gt; [--delay &lt;الثواني&gt;] [--no-dialog] | --list | --help | --version]</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>تعذّرت الكتابة إلى المخرج القياسي: %1</translation>
    </message>
    <message>
        <source>No profile &apos;%1&apos; in %2</source>
        <translation>لا يوجد ملف تعريف «%1» في %2</translation>
    </message>
    <message>
        <source>Skipped &apos;%1&apos;: not UTF-8 text</source>
        <translation>تم تخطي «%1»: ليس نصًا بترميز UTF-8</translation>
    </message>
    <message>
        <source>Skipped &apos;%1&apos;: not an existing file</source>
        <translation>تم تخطي «%1»: ليس ملفًا موجودًا</translation>
    </message>
    <message>
        <source>Cannot load the window: %1</source>
        <translation>تعذّر تحميل النافذة: %1</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>الترخيص GPLv3+‎: رخصة جنو العمومية، الإصدار 3 أو أحدث &lt;https://gnu.org/licenses/gpl.html&gt;.
هذا برنامج حر: لك حرية تعديله وإعادة توزيعه.
لا يوجد أي ضمان، في الحدود التي يسمح بها القانون.</translation>
    </message>
    <message>
        <source>Ignored &apos;%1&apos;: options this version cannot read</source>
        <translation>تم تجاهل «%1»: خيارات لا يستطيع هذا الإصدار قراءتها</translation>
    </message>
    <message>
        <source>Seconds between starts, 0 to 300 (the profile&apos;s, else 5).</source>
        <translation>عدد الثواني بين كل تشغيلين، من 0 إلى 300 (الافتراضي تأخير ملف التعريف، وإلا 5).</translation>
    </message>
    <message>
        <source>Cannot read profile &apos;%1&apos;: %2.</source>
        <translation>تعذّرت قراءة ملف التعريف «%1»: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already runs: not started.</source>
        <translation>«%1» قيد التشغيل بالفعل: لم يُشغَّل.</translation>
    </message>
    <message>
        <source>Waiting for the window of &apos;%1&apos;.</source>
        <translation>بانتظار نافذة «%1».</translation>
    </message>
    <message>
        <source>Not waiting for windows: %1</source>
        <translation>لن يُنتظر ظهور النوافذ: %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>not a launchable application entry: %1</source>
        <translation>ليس مدخل تطبيق قابلًا للتشغيل: %1</translation>
    </message>
    <message>
        <source>not a key file</source>
        <translation>ليس ملف مفاتيح</translation>
    </message>
    <message>
        <source>no [Desktop Entry] group</source>
        <translation>لا توجد مجموعة [Desktop Entry]</translation>
    </message>
    <message>
        <source>its first group is not [Desktop Entry]</source>
        <translation>مجموعته الأولى ليست [Desktop Entry]</translation>
    </message>
    <message>
        <source>no Type key</source>
        <translation>لا يوجد مفتاح Type</translation>
    </message>
    <message>
        <source>Type is %1, not Application</source>
        <translation>قيمة Type هي %1 وليست Application</translation>
    </message>
    <message>
        <source>its TryExec program %1 is missing</source>
        <translation>برنامج TryExec الخاص به %1 غير موجود</translation>
    </message>
    <message>
        <source>no Exec key</source>
        <translation>لا يوجد مفتاح Exec</translation>
    </message>
    <message>
        <source>unbalanced quotes in Exec</source>
        <translation>علامات اقتباس غير متوازنة في Exec</translation>
    </message>
    <message>
        <source>no program in Exec</source>
        <translation>لا يوجد برنامج في Exec</translation>
    </message>
    <message>
        <source>program %1</source>
        <translation>البرنامج %1</translation>
    </message>
    <message>
        <source>GLib cannot load it</source>
        <translation>لا تستطيع GLib تحميله</translation>
    </message>
    <message>
        <source>working directory %1</source>
        <translation>دليل العمل %1</translation>
    </message>
    <message>
        <source>no terminal program found for Terminal=true</source>
        <translation>لم يُعثر على برنامج طرفية لـ Terminal=true</translation>
    </message>
    <message>
        <source>GIO (libgio-2.0.so.0) cannot be loaded</source>
        <translation>تعذّر تحميل GIO (libgio-2.0.so.0)</translation>
    </message>
    <message>
        <source>it is hidden (Hidden=true)</source>
        <translation>مخفي (Hidden=true)</translation>
    </message>
</context>
<context>
    <name>DesktopShortcut</name>
    <message>
        <source>desktop entries cannot hold control characters such as tabs</source>
        <translation>لا يمكن أن تحتوي مدخلات سطح المكتب على محارف تحكم مثل علامات الجدولة</translation>
    </message>
    <message>
        <source>at login, systemd would change a profile name that holds $, ` or \ or is ~; rename the profile first</source>
        <translation>عند تسجيل الدخول، سيغيّر systemd اسم ملف التعريف الذي يحتوي على $ أو ` أو \ أو يساوي ~؛ أعد تسمية ملف التعريف أولًا</translation>
    </message>
    <message>
        <source>at login, systemd would change the program&apos;s path &apos;%1&apos;, which holds $, ` or \</source>
        <translation>عند تسجيل الدخول، سيغيّر systemd مسار البرنامج «%1» لأنه يحتوي على $ أو ` أو \</translation>
    </message>
    <message>
        <source>at login, systemd would change the folder &apos;%1&apos;, which holds % or \</source>
        <translation>عند تسجيل الدخول، سيغيّر systemd المجلد «%1» لأنه يحتوي على % أو \</translation>
    </message>
    <message>
        <source>no home folder is known</source>
        <translation>مجلد المنزل غير معروف</translation>
    </message>
</context>
<context>
    <name>LaunchSequence</name>
    <message>
        <source>Error %1: %2</source>
        <translation>خطأ %1: %2</translation>
    </message>
    <message>
        <source>It is not marked as a program: allow executing it in the file&apos;s Properties, or run chmod +x on it.</source>
        <translation>لم يُعلَّم الملف كبرنامج: اسمح بتنفيذه من خصائص الملف، أو شغّل الأمر chmod +x عليه.</translation>
    </message>
    <message>
        <source>It needs administrator rights: start it with Start as Administrator from its menu.</source>
        <translation>يحتاج إلى صلاحيات المسؤول: شغّله بالأمر «التشغيل كمسؤول» من قائمته.</translation>
    </message>
    <message>
        <source>Cannot start &apos;%1&apos;: %2</source>
        <translation>تعذّر تشغيل «%1»: %2</translation>
    </message>
    <message numerus="yes">
        <source>Could not start %1 of %Ln programs of profile &apos;%2&apos;:</source>
        <translation>
            <numerusform>تعذّر تشغيل %1 من أصل %Ln برنامج في ملف التعريف «%2»:</numerusform>
            <numerusform>تعذّر تشغيل %1 من أصل %Ln برنامج في ملف التعريف «%2»:</numerusform>
            <numerusform>تعذّر تشغيل %1 من أصل %Ln برنامجين في ملف التعريف «%2»:</numerusform>
            <numerusform>تعذّر تشغيل %1 من أصل %Ln برامج في ملف التعريف «%2»:</numerusform>
            <numerusform>تعذّر تشغيل %1 من أصل %Ln برنامجًا في ملف التعريف «%2»:</numerusform>
            <numerusform>تعذّر تشغيل %1 من أصل %Ln برنامج في ملف التعريف «%2»:</numerusform>
        </translation>
    </message>
    <message>
        <source>Not found, passed over:</source>
        <translation>غير موجودة، تم تخطيها:</translation>
    </message>
    <message>
        <source>The folder it is to start in cannot be used: choose another one in its Start Options.</source>
        <translation>لا يمكن استخدام المجلد الذي يبدأ فيه: اختر مجلدًا آخر في خيارات البدء.</translation>
    </message>
    <message>
        <source>Its arguments cannot be read as they are written: correct them in its Start Options.</source>
        <translation>لا يمكن قراءة وسائطه كما كُتبت: صحّحها في خيارات البدء.</translation>
    </message>
    <message>
        <source>a Wayland session does not tell which program a window is of</source>
        <translation>جلسة Wayland لا تُخبر بالبرنامج الذي تعود إليه النافذة</translation>
    </message>
    <message>
        <source>there is no display</source>
        <translation>لا توجد شاشة عرض</translation>
    </message>
    <message>
        <source>libxcb (libxcb.so.1) cannot be loaded</source>
        <translation>تعذّر تحميل libxcb (libxcb.so.1)</translation>
    </message>
    <message>
        <source>the X server does not answer</source>
        <translation>خادم X لا يستجيب</translation>
    </message>
</context>
<context>
    <name>MultiProfileLauncher</name>
    <message>
        <source>Stop starting programs</source>
        <translation>إيقاف تشغيل البرامج المتبقية</translation>
    </message>
    <message>
        <source>No Files</source>
        <translation>لا توجد ملفات</translation>
    </message>
    <message>
        <source>Please add EXE files first.</source>
        <translation>يُرجى إضافة ملفات EXE أولًا.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Executable Files (*.exe)</source>
        <translation>الملفات التنفيذية (*.exe)</translation>
    </message>
    <message>
        <source>Shortcuts (*.lnk)</source>
        <translation>الاختصارات (*.lnk)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Select EXE Files</source>
        <translation>اختر ملفات EXE</translation>
    </message>
    <message>
        <source>Unsupported Path</source>
        <translation>مسار غير مدعوم</translation>
    </message>
    <message numerus="yes">
        <source>These files cannot be kept in a profile, because their paths hold a line break or begin or end with white space:
%1</source>
        <translation>
            <numerusform>لا يمكن حفظ أي ملف في ملف تعريف، لأن مساراتها تحتوي على فاصل أسطر أو تبدأ أو تنتهي بمسافة بيضاء:
%1</numerusform>
            <numerusform>لا يمكن حفظ هذا الملف في ملف تعريف، لأن مساره يحتوي على فاصل أسطر أو يبدأ أو ينتهي بمسافة بيضاء:
%1</numerusform>
            <numerusform>لا يمكن حفظ هذين الملفين في ملف تعريف، لأن مساريهما يحتويان على فاصل أسطر أو يبدآن أو ينتهيان بمسافة بيضاء:
%1</numerusform>
            <numerusform>لا يمكن حفظ هذه الملفات في ملف تعريف، لأن مساراتها تحتوي على فاصل أسطر أو تبدأ أو تنتهي بمسافة بيضاء:
%1</numerusform>
            <numerusform>لا يمكن حفظ هذه الملفات في ملف تعريف، لأن مساراتها تحتوي على فاصل أسطر أو تبدأ أو تنتهي بمسافة بيضاء:
%1</numerusform>
            <numerusform>لا يمكن حفظ هذه الملفات في ملف تعريف، لأن مساراتها تحتوي على فاصل أسطر أو تبدأ أو تنتهي بمسافة بيضاء:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Simple Dovrant</source>
        <translation>Simple Dovrant</translation>
    </message>
    <message>
        <source>Select Profile:</source>
        <translation>ملف التعريف:</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>ملف تعريف جديد</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>حذف ملف التعريف</translation>
    </message>
    <message>
        <source>Programs to start</source>
        <translation>البرامج المراد تشغيلها</translation>
    </message>
    <message>
        <source>Add EXE(s)</source>
        <translation>إضافة ملفات EXE</translation>
    </message>
    <message>
        <source>Remove Selected EXE</source>
        <translation>إزالة ملف EXE المحدد</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>نقل لأعلى</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>نقل لأسفل</translation>
    </message>
    <message>
        <source>Delay between launches (seconds):</source>
        <translation>التأخير بين عمليات التشغيل (بالثواني):</translation>
    </message>
    <message>
        <source>Delay between launches (seconds)</source>
        <translation>التأخير بين عمليات التشغيل (بالثواني)</translation>
    </message>
    <message>
        <source>Run EXEs with Delay</source>
        <translation>تشغيل ملفات EXE مع التأخير</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was not saved: it could not be read: %2.</source>
        <translation>لم يُحفظ ملف التعريف «%1» لتعذّر قراءته: %2.</translation>
    </message>
    <message>
        <source>Read Failed</source>
        <translation>فشلت القراءة</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was not saved: it is not UTF-8 text.</source>
        <translation>لم يُحفظ ملف التعريف «%1» لأنه ليس نصًا بترميز UTF-8.</translation>
    </message>
    <message>
        <source>Not UTF-8 Text</source>
        <translation>ليس نصًا بترميز UTF-8</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; is not UTF-8 text; it is shown but not changed.</source>
        <translation>ملف التعريف «%1» ليس نصًا بترميز UTF-8؛ يُعرض ولكن لا يُغيَّر.</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>لم يُحفظ</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>فشل الحفظ</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>اسم غير صالح</translation>
    </message>
    <message>
        <source>A profile name cannot contain path separators, colons or line breaks, and cannot be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>لا يمكن أن يحتوي اسم ملف التعريف على فواصل مسارات أو نقطتين رأسيتين أو فواصل أسطر، ولا يمكن أن يكون «.» أو «..».</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>موجود بالفعل</translation>
    </message>
    <message>
        <source>Profile already exists.</source>
        <translation>ملف التعريف موجود بالفعل.</translation>
    </message>
    <message>
        <source>Enter profile name:</source>
        <translation>أدخل اسم ملف التعريف:</translation>
    </message>
    <message>
        <source>Create Failed</source>
        <translation>فشل الإنشاء</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>فشل الحذف</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>إعادة تسمية ملف التعريف</translation>
    </message>
    <message>
        <source>Enter new profile name:</source>
        <translation>أدخل الاسم الجديد لملف التعريف:</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>فشلت إعادة التسمية</translation>
    </message>
    <message>
        <source>Add to Applications Menu</source>
        <translation>إضافة إلى قائمة التطبيقات</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>التشغيل عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>إعادة تسمية ملف التعريف...</translation>
    </message>
    <message>
        <source>Open Profiles Folder</source>
        <translation>فتح مجلد ملفات التعريف</translation>
    </message>
    <message>
        <source>a shortcut of another program has that name</source>
        <translation>يوجد اختصار لبرنامج آخر بهذا الاسم</translation>
    </message>
    <message>
        <source>Shortcut Failed</source>
        <translation>خطأ في الاختصار</translation>
    </message>
    <message>
        <source>a profile whose name holds \ or : cannot be started from outside the window; rename it first</source>
        <translation>لا يمكن تشغيل ملف تعريف يحتوي اسمه على \ أو : من خارج النافذة؛ أعد تسميته أولًا</translation>
    </message>
    <message>
        <source>Start the programs of profile &apos;%1&apos;</source>
        <translation>تشغيل برامج ملف التعريف «%1»</translation>
    </message>
    <message>
        <source>Open Folder Failed</source>
        <translation>فشل فتح المجلد</translation>
    </message>
    <message>
        <source>Could not open the profiles folder &apos;%1&apos;: no file manager could be started.</source>
        <translation>تعذّر فتح مجلد ملفات التعريف «%1»: تعذّر تشغيل أي مدير ملفات.</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; cannot be moved to the Trash. Delete it for good?</source>
        <translation>لا يمكن نقل ملف التعريف «%1» إلى سلة المهملات. هل تريد حذفه نهائيًا؟</translation>
    </message>
    <message>
        <source>Batch Files (*.bat *.cmd)</source>
        <translation>الملفات الدفعية (*.bat *.cmd)</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Not Added</source>
        <translation>لم تتم الإضافة</translation>
    </message>
    <message>
        <source>Start This Program</source>
        <translation>تشغيل هذا البرنامج</translation>
    </message>
    <message>
        <source>Start as Administrator</source>
        <translation>التشغيل كمسؤول</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>فتح المجلد المحتوي</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>نسخ المسار</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Could not open the folder &apos;%1&apos;: no file manager could be started.</source>
        <translation>تعذّر فتح المجلد «%1»: تعذّر تشغيل أي مدير ملفات.</translation>
    </message>
    <message>
        <source>Changed on Disk</source>
        <translation>تغيّر على القرص</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was changed by another program; your change was not made, and the list now shows the file.</source>
        <translation>غيّر برنامج آخر ملف التعريف «%1»؛ لم يُجرَ تغييرك، وتعرض القائمة الآن الملف.</translation>
    </message>
    <message numerus="yes">
        <source>Not added, since they are not files:
%1</source>
        <translation>
            <numerusform>لم تتم إضافتها لأنها ليست ملفات:
%1</numerusform>
            <numerusform>لم تتم إضافته لأنه ليس ملفًا:
%1</numerusform>
            <numerusform>لم تتم إضافتهما لأنهما ليسا ملفين:
%1</numerusform>
            <numerusform>لم تتم إضافتها لأنها ليست ملفات:
%1</numerusform>
            <numerusform>لم تتم إضافتها لأنها ليست ملفات:
%1</numerusform>
            <numerusform>لم تتم إضافتها لأنها ليست ملفات:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started)</source>
        <translation>
            <numerusform>إيقاف (تم تشغيل %1 من %Ln)</numerusform>
            <numerusform>إيقاف (تم تشغيل %1 من %Ln)</numerusform>
            <numerusform>إيقاف (تم تشغيل %1 من %Ln)</numerusform>
            <numerusform>إيقاف (تم تشغيل %1 من %Ln)</numerusform>
            <numerusform>إيقاف (تم تشغيل %1 من %Ln)</numerusform>
            <numerusform>إيقاف (تم تشغيل %1 من %Ln)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, next in %2)</source>
        <translation>
            <numerusform>إيقاف (تم تشغيل %1 من %Ln، التالي بعد %2)</numerusform>
            <numerusform>إيقاف (تم تشغيل %1 من %Ln، التالي بعد %2)</numerusform>
            <numerusform>إيقاف (تم تشغيل %1 من %Ln، التالي بعد %2)</numerusform>
            <numerusform>إيقاف (تم تشغيل %1 من %Ln، التالي بعد %2)</numerusform>
            <numerusform>إيقاف (تم تشغيل %1 من %Ln، التالي بعد %2)</numerusform>
            <numerusform>إيقاف (تم تشغيل %1 من %Ln، التالي بعد %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to Start Menu</source>
        <translation>إضافة إلى قائمة ابدأ</translation>
    </message>
    <message>
        <source>Not added, since they were dragged to be moved; drag them without Shift to add them:</source>
        <translation>لم تتم إضافتها لأنها سُحبت لنقلها؛ اسحبها دون Shift لإضافتها:</translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, %2 failed)</source>
        <translation>
            <numerusform>إيقاف (تم تشغيل %1 من %Ln، فشل %2)</numerusform>
            <numerusform>إيقاف (تم تشغيل %1 من %Ln، فشل %2)</numerusform>
            <numerusform>إيقاف (تم تشغيل %1 من %Ln، فشل %2)</numerusform>
            <numerusform>إيقاف (تم تشغيل %1 من %Ln، فشل %2)</numerusform>
            <numerusform>إيقاف (تم تشغيل %1 من %Ln، فشل %2)</numerusform>
            <numerusform>إيقاف (تم تشغيل %1 من %Ln، فشل %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, %2 failed, next in %3)</source>
        <translation>
            <numerusform>إيقاف (تم تشغيل %1 من %Ln، فشل %2، التالي بعد %3)</numerusform>
            <numerusform>إيقاف (تم تشغيل %1 من %Ln، فشل %2، التالي بعد %3)</numerusform>
            <numerusform>إيقاف (تم تشغيل %1 من %Ln، فشل %2، التالي بعد %3)</numerusform>
            <numerusform>إيقاف (تم تشغيل %1 من %Ln، فشل %2، التالي بعد %3)</numerusform>
            <numerusform>إيقاف (تم تشغيل %1 من %Ln، فشل %2، التالي بعد %3)</numerusform>
            <numerusform>إيقاف (تم تشغيل %1 من %Ln، فشل %2، التالي بعد %3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not found: %1. It stays in this profile, and starts again once the file is there.</source>
        <translation>غير موجود: %1. يبقى في هذا الملف الشخصي، ويبدأ من جديد عندما يعود الملف.</translation>
    </message>
    <message>
        <source>&apos;~&apos; is not expanded: write the whole path</source>
        <translation>لا يتم توسيع &apos;~&apos;: اكتب المسار كاملاً</translation>
    </message>
    <message>
        <source>A line names one file; give the program its arguments in its Start Options</source>
        <translation>يسمي السطر ملفاً واحداً؛ أعطِ البرنامج وسائطه في خيارات البدء</translation>
    </message>
    <message>
        <source>%1 not found: passed over</source>
        <translation>%1 غير موجود: تم تخطيه</translation>
    </message>
    <message>
        <source>None of the programs of profile &apos;%1&apos; is there.</source>
        <translation>لا يوجد أيٌّ من برامج ملف التعريف «%1».</translation>
    </message>
    <message>
        <source>The line holds a NUL character, which no file name can hold</source>
        <translation>يحتوي السطر على محرف NUL، ولا يمكن أن يحتويه أي اسم ملف</translation>
    </message>
    <message>
        <source>Cannot create the profiles directory &apos;%1&apos;: %2.</source>
        <translation>تعذّر إنشاء مجلد ملفات التعريف «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not read profile &apos;%1&apos;: %2.</source>
        <translation>تعذّرت قراءة ملف التعريف «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not save profile &apos;%1&apos;: %2.</source>
        <translation>تعذّر حفظ ملف التعريف «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not create profile &apos;%1&apos;: %2.</source>
        <translation>تعذّر إنشاء ملف التعريف «%1»: %2.</translation>
    </message>
    <message>
        <source>Move profile &apos;%1&apos; to the Recycle Bin?</source>
        <translation>هل تريد نقل ملف التعريف «%1» إلى سلة المحذوفات؟</translation>
    </message>
    <message>
        <source>Move profile &apos;%1&apos; to the Trash?</source>
        <translation>هل تريد نقل ملف التعريف «%1» إلى سلة المهملات؟</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; cannot be moved to the Recycle Bin. Delete it for good?</source>
        <translation>لا يمكن نقل ملف التعريف «%1» إلى سلة المحذوفات. هل تريد حذفه نهائيًا؟</translation>
    </message>
    <message>
        <source>Could not delete profile &apos;%1&apos;: %2.</source>
        <translation>تعذّر حذف ملف التعريف «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not rename profile &apos;%1&apos; to &apos;%2&apos;: %3.</source>
        <translation>تعذّرت إعادة تسمية ملف التعريف «%1» إلى «%2»: %3.</translation>
    </message>
    <message>
        <source>Could not add the menu entry of profile &apos;%1&apos;: %2.</source>
        <translation>تعذّرت إضافة مدخل القائمة لملف التعريف «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not add the login entry of profile &apos;%1&apos;: %2.</source>
        <translation>تعذّرت إضافة مدخل تسجيل الدخول لملف التعريف «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not remove the menu entry of profile &apos;%1&apos;: %2.</source>
        <translation>تعذّرت إزالة مدخل القائمة لملف التعريف «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not remove the login entry of profile &apos;%1&apos;: %2.</source>
        <translation>تعذّرت إزالة مدخل تسجيل الدخول لملف التعريف «%1»: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Not added, since they are in the list already:
%1</source>
        <translation>
            <numerusform>لم تتم إضافتها لأنها موجودة في القائمة بالفعل:
%1</numerusform>
            <numerusform>لم تتم إضافته لأنه موجود في القائمة بالفعل:
%1</numerusform>
            <numerusform>لم تتم إضافتهما لأنهما موجودان في القائمة بالفعل:
%1</numerusform>
            <numerusform>لم تتم إضافتها لأنها موجودة في القائمة بالفعل:
%1</numerusform>
            <numerusform>لم تتم إضافتها لأنها موجودة في القائمة بالفعل:
%1</numerusform>
            <numerusform>لم تتم إضافتها لأنها موجودة في القائمة بالفعل:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to start %1
%2.</source>
        <translation>فشل تشغيل %1
%2.</translation>
    </message>
    <message>
        <source>Start &amp;Options…</source>
        <translation>خيارات البدء(&amp;O)…</translation>
    </message>
    <message>
        <source>Already Running</source>
        <translation>قيد التشغيل بالفعل</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already runs: not started.</source>
        <translation>«%1» قيد التشغيل بالفعل: لم يُشغَّل.</translation>
    </message>
    <message>
        <source>A desktop entry starts as its own file says, with its arguments and folder: these choices are not offered for it.</source>
        <translation>يبدأ مدخل سطح المكتب كما يقول ملفه نفسه، بوسائطه ومجلده: لا تُعرض هذه الخيارات له.</translation>
    </message>
    <message>
        <source>A shortcut starts as its own file says, with its arguments and folder: these choices are not offered for it.</source>
        <translation>يبدأ الاختصار كما يقول ملفه نفسه، بوسائطه ومجلده: لا تُعرض هذه الخيارات له.</translation>
    </message>
    <message>
        <source>Start Options</source>
        <translation>خيارات البدء</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>البرنامج:</translation>
    </message>
    <message>
        <source> s</source>
        <comment>after a number of seconds</comment>
        <translation> ث</translation>
    </message>
    <message>
        <source>As the profile</source>
        <translation>كما في ملف التعريف</translation>
    </message>
    <message>
        <source>Pause after it</source>
        <translation>مهلة بعده</translation>
    </message>
    <message>
        <source>&amp;Pause after it:</source>
        <translation>مهلة بعده(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Wait for its window</source>
        <translation>انتظار نافذته(&amp;W)</translation>
    </message>
    <message>
        <source>Longest wait for its window</source>
        <translation>أطول انتظار لنافذته</translation>
    </message>
    <message>
        <source>Wait at &amp;most:</source>
        <translation>الحد الأقصى للانتظار(&amp;M):</translation>
    </message>
    <message>
        <source>&amp;Not when it already runs</source>
        <translation>عدم التشغيل إن كان يعمل بالفعل(&amp;N)</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>الوسائط</translation>
    </message>
    <message>
        <source>&amp;Arguments:</source>
        <translation>الوسائط(&amp;A):</translation>
    </message>
    <message>
        <source>Arguments as the program gets them</source>
        <translation>الوسائط كما يتلقاها البرنامج</translation>
    </message>
    <message>
        <source>The launcher&apos;s working folder</source>
        <translation>مجلد عمل المشغّل</translation>
    </message>
    <message>
        <source>Start in</source>
        <translation>البدء في</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>استعراض(&amp;B)…</translation>
    </message>
    <message>
        <source>S&amp;tart in:</source>
        <translation>البدء في(&amp;T):</translation>
    </message>
    <message>
        <source>Start In</source>
        <translation>البدء في</translation>
    </message>
    <message>
        <source>Its start options cannot be read: the line is kept as it is, and not used.</source>
        <translation>تعذرت قراءة خيارات بدئه: يبقى السطر كما هو ولا يُستخدم.</translation>
    </message>
    <message>
        <source>Pause after it: %1 s</source>
        <translation>مهلة بعده: %1 ث</translation>
    </message>
    <message>
        <source>Waits for its window, at most %1 s</source>
        <translation>ينتظر نافذته، %1 ث على الأكثر</translation>
    </message>
    <message>
        <source>Not started when it already runs</source>
        <translation>لا يُشغَّل إن كان يعمل بالفعل</translation>
    </message>
    <message>
        <source>Arguments: %1</source>
        <translation>الوسائط: %1</translation>
    </message>
    <message>
        <source>Starts in: %1</source>
        <translation>يبدأ في: %1</translation>
    </message>
    <message>
        <source>Not in this session: Wayland does not tell which program a window belongs to.</source>
        <translation>ليس في هذه الجلسة: لا يخبر Wayland بالبرنامج الذي تتبع له النافذة.</translation>
    </message>
    <message>
        <source>Not here: there is no display for its window.</source>
        <translation>ليس هنا: لا توجد شاشة لعرض نافذته.</translation>
    </message>
    <message>
        <source>These arguments cannot be split: %1</source>
        <translation>تعذر تقسيم هذه الوسائط: %1</translation>
    </message>
    <message>
        <source>The program gets no arguments.</source>
        <translation>لا يتلقى البرنامج أي وسائط.</translation>
    </message>
    <message numerus="yes">
        <source>As the program gets them (%n):</source>
        <translation>
            <numerusform>كما يتلقاها البرنامج (%n):</numerusform>
            <numerusform>كما يتلقاها البرنامج (%n):</numerusform>
            <numerusform>كما يتلقاها البرنامج (%n):</numerusform>
            <numerusform>كما يتلقاها البرنامج (%n):</numerusform>
            <numerusform>كما يتلقاها البرنامج (%n):</numerusform>
            <numerusform>كما يتلقاها البرنامج (%n):</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already runs: passed over</source>
        <translation>%1 قيد التشغيل بالفعل: تم تخطيه</translation>
    </message>
    <message>
        <source>Waiting for the window of %1</source>
        <translation>بانتظار نافذة %1</translation>
    </message>
</context>
<context>
    <name>ProfileFiles</name>
    <message>
        <source>not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
</TS>
