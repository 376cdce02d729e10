<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Bu yardımı gösterir ve çıkar.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Sürümü gösterir ve çıkar.</translation>
    </message>
    <message>
        <source>Start the programs of profile &lt;name&gt;, then exit.</source>
        <translation>&lt;ad&gt; profilinin programlarını başlatır, ardından çıkar.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>ad</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>saniye</translation>
    </message>
    <message>
        <source>Print the profile names, one a line, and exit.</source>
        <translation>Profil adlarını her satıra bir tane olacak şekilde yazdırır ve çıkar.</translation>
    </message>
    <message>
        <source>Starts the programs of a profile one after another, with a pause between two starts.
Without options the window opens. Profiles are read from the folder
&quot;profiles&quot; in the working directory, here:
%1</source>
        <translation>Bir profilin programlarını, iki başlatma arasında bir bekleme ile birbiri ardına başlatır.
Seçenek verilmezse pencere açılır. Profiller çalışma dizinindeki
“profiles” klasöründen okunur, burada:
%1</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Bilinmeyen seçenek “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Bilinmeyen seçenekler: %1.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Beklenmeyen argüman “%1”.</translation>
    </message>
    <message>
        <source>Nothing to do: give &apos;%1&apos;, &apos;%2&apos;, &apos;%3&apos; or &apos;%4&apos;.</source>
        <translation>Yapılacak bir şey yok: “%1”, “%2”, “%3” veya “%4” verin.</translation>
    </message>
    <message>
        <source>Invalid delay &apos;%1&apos;: give a whole number of seconds from 0 to %2.</source>
        <translation>Geçersiz gecikme “%1”: 0 ile %2 arasında tam sayı olarak saniye verin.</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <translation>Daha fazla bilgi için “%1” yazın.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Never show a box: report problems on standard error only.</source>
        <translation>Hiçbir zaman iletişim kutusu göstermez: sorunları yalnızca standart hata çıktısına bildirir.</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; can be given only once.</source>
        <translation>“%1” seçeneği yalnızca bir kez verilebilir.</translation>
    </message>
    <message>
        <source>Options &apos;%1&apos; and &apos;%2&apos; cannot be given together.</source>
        <translation>“%1” ve “%2” seçenekleri birlikte verilemez.</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; goes with &apos;%2&apos; only.</source>
        <translation>“%1” seçeneği yalnızca “%2” ile birlikte kullanılır.</translation>
    </message>
    <message>
        <source>Usage: %1 [--run &lt;name&gt; [--delay &lt;seconds&gt;] [--no-dialog] | --list | --help | --version]</source>
        <translation>Kullanım: %1 [--run &lt;ad&gt; [--delay &lt;saniye&gt;] [--no-dialog] | --list | --help | --version]</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>Standart çıktıya yazılamıyor: %1</translation>
    </message>
    <message>
        <source>No profile &apos;%1&apos; in %2</source>
        <translation>%2 içinde “%1” profili yok</translation>
    </message>
    <message>
        <source>Skipped &apos;%1&apos;: not UTF-8 text</source>
        <translation>“%1” atlandı: UTF-8 metin değil</translation>
    </message>
    <message>
        <source>Skipped &apos;%1&apos;: not an existing file</source>
        <translation>“%1” atlandı: var olan bir dosya değil</translation>
    </message>
    <message>
        <source>Cannot load the window: %1</source>
        <translation>Pencere yüklenemiyor: %1</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Lisans GPLv3+: GNU GPL sürüm 3 veya üzeri &lt;https://gnu.org/licenses/gpl.html&gt;.
Bu özgür bir yazılımdır: onu değiştirmekte ve yeniden dağıtmakta özgürsünüz.
Yasaların izin verdiği ölçüde HİÇBİR GARANTİSİ yoktur.</translation>
    </message>
    <message>
        <source>Ignored &apos;%1&apos;: options this version cannot read</source>
        <translation>“%1” yok sayıldı: bu sürümün okuyamadığı seçenekler</translation>
    </message>
    <message>
        <source>Seconds between starts, 0 to 300 (the profile&apos;s, else 5).</source>
        <translation>İki başlatma arasındaki saniye sayısı, 0 ile 300 arası (varsayılan: profilinki, yoksa 5).</translation>
    </message>
    <message>
        <source>Cannot read profile &apos;%1&apos;: %2.</source>
        <translation>“%1” profili okunamıyor: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already runs: not started.</source>
        <translation>“%1” zaten çalışıyor: başlatılmadı.</translation>
    </message>
    <message>
        <source>Waiting for the window of &apos;%1&apos;.</source>
        <translation>“%1” penceresinin açılması bekleniyor.</translation>
    </message>
    <message>
        <source>Not waiting for windows: %1</source>
        <translation>Pencereler beklenmiyor: %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>not a launchable application entry: %1</source>
        <translation>başlatılabilir bir uygulama girdisi değil: %1</translation>
    </message>
    <message>
        <source>not a key file</source>
        <translation>anahtar dosyası değil</translation>
    </message>
    <message>
        <source>no [Desktop Entry] group</source>
        <translation>[Desktop Entry] grubu yok</translation>
    </message>
    <message>
        <source>its first group is not [Desktop Entry]</source>
        <translation>ilk grubu [Desktop Entry] değil</translation>
    </message>
    <message>
        <source>no Type key</source>
        <translation>Type anahtarı yok</translation>
    </message>
    <message>
        <source>Type is %1, not Application</source>
        <translation>Type değeri Application değil, %1</translation>
    </message>
    <message>
        <source>its TryExec program %1 is missing</source>
        <translation>TryExec programı %1 bulunamadı</translation>
    </message>
    <message>
        <source>no Exec key</source>
        <translation>Exec anahtarı yok</translation>
    </message>
    <message>
        <source>unbalanced quotes in Exec</source>
        <translation>Exec içinde eşleşmeyen tırnak işaretleri</translation>
    </message>
    <message>
        <source>no program in Exec</source>
        <translation>Exec içinde program yok</translation>
    </message>
    <message>
        <source>program %1</source>
        <translation>%1 programı</translation>
    </message>
    <message>
        <source>GLib cannot load it</source>
        <translation>GLib onu yükleyemiyor</translation>
    </message>
    <message>
        <source>working directory %1</source>
        <translation>%1 çalışma dizini</translation>
    </message>
    <message>
        <source>no terminal program found for Terminal=true</source>
        <translation>Terminal=true için terminal programı bulunamadı</translation>
    </message>
    <message>
        <source>GIO (libgio-2.0.so.0) cannot be loaded</source>
        <translation>GIO (libgio-2.0.so.0) yüklenemiyor</translation>
    </message>
    <message>
        <source>it is hidden (Hidden=true)</source>
        <translation>gizli (Hidden=true)</translation>
    </message>
</context>
<context>
    <name>DesktopShortcut</name>
    <message>
        <source>desktop entries cannot hold control characters such as tabs</source>
        <translation>masaüstü girdileri sekme gibi denetim karakterleri içeremez</translation>
    </message>
    <message>
        <source>at login, systemd would change a profile name that holds $, ` or \ or is ~; rename the profile first</source>
        <translation>oturum açılışında systemd $, ` veya \ içeren ya da ~ olan bir profil adını değiştirir; önce profili yeniden adlandırın</translation>
    </message>
    <message>
        <source>at login, systemd would change the program&apos;s path &apos;%1&apos;, which holds $, ` or \</source>
        <translation>oturum açılışında systemd $, ` veya \ içeren “%1” program yolunu değiştirir</translation>
    </message>
    <message>
        <source>at login, systemd would change the folder &apos;%1&apos;, which holds % or \</source>
        <translation>oturum açılışında systemd % veya \ içeren “%1” klasörünü değiştirir</translation>
    </message>
    <message>
        <source>no home folder is known</source>
        <translation>bilinen bir ev klasörü yok</translation>
    </message>
</context>
<context>
    <name>LaunchSequence</name>
    <message>
        <source>Error %1: %2</source>
        <translation>Hata %1: %2</translation>
    </message>
    <message>
        <source>It is not marked as a program: allow executing it in the file&apos;s Properties, or run chmod +x on it.</source>
        <translation>Program olarak işaretlenmemiş: dosyanın Özellikler penceresinde çalıştırılmasına izin verin ya da dosya için chmod +x komutunu çalıştırın.</translation>
    </message>
    <message>
        <source>It needs administrator rights: start it with Start as Administrator from its menu.</source>
        <translation>Yönetici hakları gerekiyor: menüsündeki “Yönetici Olarak Başlat” komutuyla başlatın.</translation>
    </message>
    <message>
        <source>Cannot start &apos;%1&apos;: %2</source>
        <translation>“%1” başlatılamıyor: %2</translation>
    </message>
    <message numerus="yes">
        <source>Could not start %1 of %Ln programs of profile &apos;%2&apos;:</source>
        <translation>
            <numerusform>“%2” profilinin %Ln programından %1 tanesi başlatılamadı:</numerusform>
        </translation>
    </message>
    <message>
        <source>Not found, passed over:</source>
        <translation>Bulunamadı, atlandı:</translation>
    </message>
    <message>
        <source>The folder it is to start in cannot be used: choose another one in its Start Options.</source>
        <translation>Başlayacağı klasör kullanılamıyor: Başlatma Seçenekleri&apos;nde başka bir klasör seçin.</translation>
    </message>
    <message>
        <source>Its arguments cannot be read as they are written: correct them in its Start Options.</source>
        <translation>Bağımsız değişkenleri yazıldığı gibi okunamıyor: Başlatma Seçenekleri&apos;nde düzeltin.</translation>
    </message>
    <message>
        <source>a Wayland session does not tell which program a window is of</source>
        <translation>bir Wayland oturumu, bir pencerenin hangi programa ait olduğunu bildirmez</translation>
    </message>
    <message>
        <source>there is no display</source>
        <translation>ekran yok</translation>
    </message>
    <message>
        <source>libxcb (libxcb.so.1) cannot be loaded</source>
        <translation>libxcb (libxcb.so.1) yüklenemiyor</translation>
    </message>
    <message>
        <source>the X server does not answer</source>
        <translation>X sunucusu yanıt vermiyor</translation>
    </message>
</context>
<context>
    <name>MultiProfileLauncher</name>
    <message>
        <source>Stop starting programs</source>
        <translation>Programları başlatmayı durdur</translation>
    </message>
    <message>
        <source>No Files</source>
        <translation>Dosya Yok</translation>
    </message>
    <message>
        <source>Please add EXE files first.</source>
        <translation>Lütfen önce EXE dosyaları ekleyin.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Executable Files (*.exe)</source>
        <translation>Çalıştırılabilir Dosyalar (*.exe)</translation>
    </message>
    <message>
        <source>Shortcuts (*.lnk)</source>
        <translation>Kısayollar (*.lnk)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>Select EXE Files</source>
        <translation>EXE Dosyalarını Seçin</translation>
    </message>
    <message>
        <source>Unsupported Path</source>
        <translation>Desteklenmeyen Yol</translation>
    </message>
    <message numerus="yes">
        <source>These files cannot be kept in a profile, because their paths hold a line break or begin or end with white space:
%1</source>
        <translation>
            <numerusform>Bu dosyalar bir profilde tutulamaz, çünkü yolları satır sonu içeriyor ya da boşlukla başlıyor veya bitiyor:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Simple Dovrant</source>
        <translation>Simple Dovrant</translation>
    </message>
    <message>
        <source>Select Profile:</source>
        <translation>Profil Seçin:</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Yeni Profil</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Profili Sil</translation>
    </message>
    <message>
        <source>Programs to start</source>
        <translation>Başlatılacak programlar</translation>
    </message>
    <message>
        <source>Add EXE(s)</source>
        <translation>EXE Ekle</translation>
    </message>
    <message>
        <source>Remove Selected EXE</source>
        <translation>Seçili EXE&apos;yi Kaldır</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Yukarı Taşı</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Aşağı Taşı</translation>
    </message>
    <message>
        <source>Delay between launches (seconds):</source>
        <translation>Başlatmalar arası gecikme (saniye):</translation>
    </message>
    <message>
        <source>Delay between launches (seconds)</source>
        <translation>Başlatmalar arası gecikme (saniye)</translation>
    </message>
    <message>
        <source>Run EXEs with Delay</source>
        <translation>EXE&apos;leri Gecikmeyle Çalıştır</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was not saved: it could not be read: %2.</source>
        <translation>“%1” profili okunamadığı için kaydedilmedi: %2.</translation>
    </message>
    <message>
        <source>Read Failed</source>
        <translation>Okuma Başarısız</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was not saved: it is not UTF-8 text.</source>
        <translation>“%1” profili UTF-8 metin olmadığı için kaydedilmedi.</translation>
    </message>
    <message>
        <source>Not UTF-8 Text</source>
        <translation>UTF-8 Metin Değil</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; is not UTF-8 text; it is shown but not changed.</source>
        <translation>“%1” profili UTF-8 metin değil; gösteriliyor ancak değiştirilmiyor.</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Kaydedilmedi</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Kaydetme Başarısız</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Geçersiz Ad</translation>
    </message>
    <message>
        <source>A profile name cannot contain path separators, colons or line breaks, and cannot be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Profil adı yol ayırıcıları, iki nokta üst üste veya satır sonu içeremez ve “.” ya da “..” olamaz.</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>Zaten Var</translation>
    </message>
    <message>
        <source>Profile already exists.</source>
        <translation>Profil zaten var.</translation>
    </message>
    <message>
        <source>Enter profile name:</source>
        <translation>Profil adını girin:</translation>
    </message>
    <message>
        <source>Create Failed</source>
        <translation>Oluşturma Başarısız</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>Silme Başarısız</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Profili Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Enter new profile name:</source>
        <translation>Yeni profil adını girin:</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>Yeniden Adlandırma Başarısız</translation>
    </message>
    <message>
        <source>Add to Applications Menu</source>
        <translation>Uygulamalar Menüsüne Ekle</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Oturum Açılışında Başlat</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>Profili Yeniden Adlandır...</translation>
    </message>
    <message>
        <source>Open Profiles Folder</source>
        <translation>Profil Klasörünü Aç</translation>
    </message>
    <message>
        <source>a shortcut of another program has that name</source>
        <translation>bu adda başka bir programın kısayolu var</translation>
    </message>
    <message>
        <source>Shortcut Failed</source>
        <translation>Kısayol Başarısız</translation>
    </message>
    <message>
        <source>a profile whose name holds \ or : cannot be started from outside the window; rename it first</source>
        <translation>adında \ veya : bulunan bir profil pencerenin dışından başlatılamaz; önce adını değiştirin</translation>
    </message>
    <message>
        <source>Start the programs of profile &apos;%1&apos;</source>
        <translation>“%1” profilinin programlarını başlat</translation>
    </message>
    <message>
        <source>Open Folder Failed</source>
        <translation>Klasör Açılamadı</translation>
    </message>
    <message>
        <source>Could not open the profiles folder &apos;%1&apos;: no file manager could be started.</source>
        <translation>Profil klasörü “%1” açılamadı: hiçbir dosya yöneticisi başlatılamadı.</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; cannot be moved to the Trash. Delete it for good?</source>
        <translation>“%1” profili çöp kutusuna taşınamıyor. Kalıcı olarak silinsin mi?</translation>
    </message>
    <message>
        <source>Batch Files (*.bat *.cmd)</source>
        <translation>Toplu İş Dosyaları (*.bat *.cmd)</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Not Added</source>
        <translation>Eklenmedi</translation>
    </message>
    <message>
        <source>Start This Program</source>
        <translation>Bu Programı Başlat</translation>
    </message>
    <message>
        <source>Start as Administrator</source>
        <translation>Yönetici Olarak Başlat</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>İçeren Klasörü Aç</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Yolu Kopyala</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Could not open the folder &apos;%1&apos;: no file manager could be started.</source>
        <translation>“%1” klasörü açılamadı: hiçbir dosya yöneticisi başlatılamadı.</translation>
    </message>
    <message>
        <source>Changed on Disk</source>
        <translation>Diskte Değiştirildi</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was changed by another program; your change was not made, and the list now shows the file.</source>
        <translation>“%1” profili başka bir program tarafından değiştirildi; değişikliğiniz yapılmadı ve liste artık dosyayı gösteriyor.</translation>
    </message>
    <message numerus="yes">
        <source>Not added, since they are not files:
%1</source>
        <translation>
            <numerusform>Dosya olmadıkları için eklenmedi:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started)</source>
        <translation>
            <numerusform>Durdur (%1/%Ln başlatıldı)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, next in %2)</source>
        <translation>
            <numerusform>Durdur (%1/%Ln başlatıldı, sonrakine %2 kaldı)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to Start Menu</source>
        <translation>Başlat Menüsüne Ekle</translation>
    </message>
    <message>
        <source>Not added, since they were dragged to be moved; drag them without Shift to add them:</source>
        <translation>Taşınmak üzere sürüklendikleri için eklenmedi; eklemek için Shift tuşuna basmadan sürükleyin:</translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, %2 failed)</source>
        <translation>
            <numerusform>Durdur (%1/%Ln başladı, %2 hata)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, %2 failed, next in %3)</source>
        <translation>
            <numerusform>Durdur (%1/%Ln başladı, %2 hata, sonraki: %3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not found: %1. It stays in this profile, and starts again once the file is there.</source>
        <translation>Bulunamadı: %1. Bu profilde kalır ve dosya yerine gelince yeniden başlatılır.</translation>
    </message>
    <message>
        <source>&apos;~&apos; is not expanded: write the whole path</source>
        <translation>&apos;~&apos; genişletilmez: yolun tamamını yazın</translation>
    </message>
    <message>
        <source>A line names one file; give the program its arguments in its Start Options</source>
        <translation>Bir satır tek bir dosyayı adlandırır; programın bağımsız değişkenlerini Başlatma Seçenekleri&apos;nde verin</translation>
    </message>
    <message>
        <source>%1 not found: passed over</source>
        <translation>%1 bulunamadı: atlandı</translation>
    </message>
    <message>
        <source>None of the programs of profile &apos;%1&apos; is there.</source>
        <translation>“%1” profilindeki programların hiçbiri yerinde değil.</translation>
    </message>
    <message>
        <source>The line holds a NUL character, which no file name can hold</source>
        <translation>Satırda bir NUL karakteri var; hiçbir dosya adı bu karakteri içeremez</translation>
    </message>
    <message>
        <source>Cannot create the profiles directory &apos;%1&apos;: %2.</source>
        <translation>Profil klasörü “%1” oluşturulamıyor: %2.</translation>
    </message>
    <message>
        <source>Could not read profile &apos;%1&apos;: %2.</source>
        <translation>“%1” profili okunamadı: %2.</translation>
    </message>
    <message>
        <source>Could not save profile &apos;%1&apos;: %2.</source>
        <translation>“%1” profili kaydedilemedi: %2.</translation>
    </message>
    <message>
        <source>Could not create profile &apos;%1&apos;: %2.</source>
        <translation>“%1” profili oluşturulamadı: %2.</translation>
    </message>
    <message>
        <source>Move profile &apos;%1&apos; to the Recycle Bin?</source>
        <translation>“%1” profili Geri Dönüşüm Kutusu’na taşınsın mı?</translation>
    </message>
    <message>
        <source>Move profile &apos;%1&apos; to the Trash?</source>
        <translation>“%1” profili çöp kutusuna taşınsın mı?</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; cannot be moved to the Recycle Bin. Delete it for good?</source>
        <translation>“%1” profili Geri Dönüşüm Kutusu’na taşınamıyor. Kalıcı olarak silinsin mi?</translation>
    </message>
    <message>
        <source>Could not delete profile &apos;%1&apos;: %2.</source>
        <translation>“%1” profili silinemedi: %2.</translation>
    </message>
    <message>
        <source>Could not rename profile &apos;%1&apos; to &apos;%2&apos;: %3.</source>
        <translation>“%1” profilinin adı “%2” olarak değiştirilemedi: %3.</translation>
    </message>
    <message>
        <source>Could not add the menu entry of profile &apos;%1&apos;: %2.</source>
        <translation>“%1” profilinin menü girdisi eklenemedi: %2.</translation>
    </message>
    <message>
        <source>Could not add the login entry of profile &apos;%1&apos;: %2.</source>
        <translation>“%1” profilinin oturum açılış girdisi eklenemedi: %2.</translation>
    </message>
    <message>
        <source>Could not remove the menu entry of profile &apos;%1&apos;: %2.</source>
        <translation>“%1” profilinin menü girdisi kaldırılamadı: %2.</translation>
    </message>
    <message>
        <source>Could not remove the login entry of profile &apos;%1&apos;: %2.</source>
        <translation>“%1” profilinin oturum açılış girdisi kaldırılamadı: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Not added, since they are in the list already:
%1</source>
        <translation>
            <numerusform>Listede zaten bulundukları için eklenmedi:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to start %1
%2.</source>
        <translation>%1 başlatılamadı
%2.</translation>
    </message>
    <message>
        <source>Start &amp;Options…</source>
        <translation>Başlatma &amp;Seçenekleri…</translation>
    </message>
    <message>
        <source>Already Running</source>
        <translation>Zaten Çalışıyor</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already runs: not started.</source>
        <translation>“%1” zaten çalışıyor: başlatılmadı.</translation>
    </message>
    <message>
        <source>A desktop entry starts as its own file says, with its arguments and folder: these choices are not offered for it.</source>
        <translation>Bir masaüstü girdisi kendi dosyasının dediği gibi, kendi bağımsız değişkenleri ve klasörüyle başlar: bu seçenekler onun için sunulmaz.</translation>
    </message>
    <message>
        <source>A shortcut starts as its own file says, with its arguments and folder: these choices are not offered for it.</source>
        <translation>Bir kısayol kendi dosyasının dediği gibi, kendi bağımsız değişkenleri ve klasörüyle başlar: bu seçenekler onun için sunulmaz.</translation>
    </message>
    <message>
        <source>Start Options</source>
        <translation>Başlatma Seçenekleri</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Program:</translation>
    </message>
    <message>
        <source> s</source>
        <comment>after a number of seconds</comment>
        <translation> sn</translation>
    </message>
    <message>
        <source>As the profile</source>
        <translation>Profildeki gibi</translation>
    </message>
    <message>
        <source>Pause after it</source>
        <translation>Sonrasında bekleme</translation>
    </message>
    <message>
        <source>&amp;Pause after it:</source>
        <translation>Sonrasında &amp;bekleme:</translation>
    </message>
    <message>
        <source>&amp;Wait for its window</source>
        <translation>&amp;Penceresini bekle</translation>
    </message>
    <message>
        <source>Longest wait for its window</source>
        <translation>Penceresi için en uzun bekleme</translation>
    </message>
    <message>
        <source>Wait at &amp;most:</source>
        <translation>En &amp;fazla bekle:</translation>
    </message>
    <message>
        <source>&amp;Not when it already runs</source>
        <translation>&amp;Zaten çalışıyorsa başlatma</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>Bağımsız değişkenler</translation>
    </message>
    <message>
        <source>&amp;Arguments:</source>
        <translation>Bağımsız &amp;değişkenler:</translation>
    </message>
    <message>
        <source>Arguments as the program gets them</source>
        <translation>Programın alacağı biçimde bağımsız değişkenler</translation>
    </message>
    <message>
        <source>The launcher&apos;s working folder</source>
        <translation>Başlatıcının çalışma klasörü</translation>
    </message>
    <message>
        <source>Start in</source>
        <translation>Başlangıç klasörü</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>&amp;Gözat…</translation>
    </message>
    <message>
        <source>S&amp;tart in:</source>
        <translation>Başlangıç &amp;klasörü:</translation>
    </message>
    <message>
        <source>Start In</source>
        <translation>Başlangıç Klasörü</translation>
    </message>
    <message>
        <source>Its start options cannot be read: the line is kept as it is, and not used.</source>
        <translation>Başlatma seçenekleri okunamıyor: satır olduğu gibi korunur ve kullanılmaz.</translation>
    </message>
    <message>
        <source>Pause after it: %1 s</source>
        <translation>Sonrasında bekleme: %1 sn</translation>
    </message>
    <message>
        <source>Waits for its window, at most %1 s</source>
        <translation>Penceresini bekler, en fazla %1 sn</translation>
    </message>
    <message>
        <source>Not started when it already runs</source>
        <translation>Zaten çalışıyorsa başlatılmaz</translation>
    </message>
    <message>
        <source>Arguments: %1</source>
        <translation>Bağımsız değişkenler: %1</translation>
    </message>
    <message>
        <source>Starts in: %1</source>
        <translation>Başlangıç klasörü: %1</translation>
    </message>
    <message>
        <source>Not in this session: Wayland does not tell which program a window belongs to.</source>
        <translation>Bu oturumda olmaz: Wayland bir pencerenin hangi programa ait olduğunu söylemez.</translation>
    </message>
    <message>
        <source>Not here: there is no display for its window.</source>
        <translation>Burada olmaz: penceresi için ekran yok.</translation>
    </message>
    <message>
        <source>These arguments cannot be split: %1</source>
        <translation>Bu bağımsız değişkenler ayrılamıyor: %1</translation>
    </message>
    <message>
        <source>The program gets no arguments.</source>
        <translation>Program hiç bağımsız değişken almaz.</translation>
    </message>
    <message numerus="yes">
        <source>As the program gets them (%n):</source>
        <translation>
            <numerusform>Programın alacağı biçimde (%n):</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already runs: passed over</source>
        <translation>%1 zaten çalışıyor: atlandı</translation>
    </message>
    <message>
        <source>Waiting for the window of %1</source>
        <translation>%1 penceresi bekleniyor</translation>
    </message>
</context>
<context>
    <name>ProfileFiles</name>
    <message>
        <source>not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
</TS>
