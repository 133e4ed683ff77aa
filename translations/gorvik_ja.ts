<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AsyncAutomationLink</name>
    <message>
        <source>A command text for the automation link cannot hold a NUL character.</source>
        <translation>オートメーションリンク用のコマンド文字列に NUL 文字は使えません。</translation>
    </message>
    <message>
        <source>The rig-control automation service (%1) did not answer within %2 ms.</source>
        <translation>無線機制御のオートメーションサービス (%1) が %2 ms 以内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The automation service gave no rig command object.</source>
        <translation>オートメーションサービスが無線機コマンドのオブジェクトを返しませんでした。</translation>
    </message>
    <message>
        <source>The automation service&apos;s object %1 does not offer %2.</source>
        <translation>オートメーションサービスのオブジェクト %1 は %2 を提供していません。</translation>
    </message>
    <message>
        <source>The rig-control automation service (%1) is not running.</source>
        <translation>無線機制御のオートメーションサービス (%1) が動いていません。</translation>
    </message>
    <message>
        <source>The automation service did not answer.</source>
        <translation>オートメーションサービスが応答しませんでした。</translation>
    </message>
    <message>
        <source>No time was left to call the rig-control automation service (%1).</source>
        <translation>無線機制御のオートメーションサービス (%1) を呼び出す時間が残っていませんでした。</translation>
    </message>
    <message>
        <source>The D-Bus session bus has gone.</source>
        <translation>D-Bus のセッションバスがなくなりました。</translation>
    </message>
    <message>
        <source>No D-Bus session bus: %1</source>
        <translation>D-Bus のセッションバスがありません: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>詳しくは &apos;%1 --help&apos; を実行してください。</translation>
    </message>
    <message>
        <source>Keys a transceiver from a footswitch on a serial port&apos;s modem-control
lines or from a USB foot pedal, through a rig-control server over TCP
or a rig-control application&apos;s automation service on D-Bus. Without
options it opens its window. Qt&apos;s own options, such as -platform and
-style, are taken as well.</source>
        <translation>シリアルポートのモデム制御線につないだフットスイッチまたは USB フット
ペダルで、TCP 経由の無線機制御サーバーか、D-Bus 上の無線機制御ソフト
のオートメーションサービスを通じてトランシーバーを送信にします。
オプションなしではウィンドウを開きます。-platform や -style など Qt
自身のオプションも使えます。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and the licence, and exit.</source>
        <translation>バージョンとライセンスを表示して終了します。</translation>
    </message>
    <message>
        <source>List the serial ports found, without opening any: each with its stable /dev/serial/by-id name, its description and the [Ports] line that gives it a port number. Then exit.</source>
        <translation>見つかったシリアルポートを、どれも開かずに一覧表示しま
す。それぞれに /dev/serial/by-id の固定名、説明、ポー
ト番号を割り当てる [Ports] の行を添えます。その後終了
します。</translation>
    </message>
    <message>
        <source>List the input devices found (USB pedals, keyboards, joysticks), without grabbing any: each with its stable /dev/input/by-id name, its name, vendor:product and the keys it has. Then exit.</source>
        <translation>見つかった入力デバイス (USB ペダル、キーボード、ジョイ
スティック) を、どれも占有せずに一覧表示します。それぞ
れに /dev/input/by-id の固定名、名前、ベンダー:製品、
持っているキーを添えます。その後終了します。</translation>
    </message>
    <message>
        <source>Print the udev rule that lets the user at the screen read the input device DEVICE (a pedal), with where to save it. Then exit.</source>
        <translation>画面の前のユーザーが入力デバイス DEVICE (ペダル) を読
めるようにする udev ルールを、保存先とともに出力します。
その後終了します。</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>予期しない引数「%1」</translation>
    </message>
    <message>
        <source>Open the window with the setup over it: the footswitch&apos;s port and wiring, tested live, and the rig&apos;s link and texts.</source>
        <translation>セットアップを重ねてウィンドウを開きます: フットスイッチのポートと配線（その場でテスト）、無線機のリンクとテキスト。</translation>
    </message>
    <message>
        <source>Show how this machine schedules the thread that waits for the footswitch&apos;s edge: real-time where allowed, else normal. Then exit.</source>
        <translation>フットスイッチのエッジを待つスレッドの、このマシンでのスケジューリングを表示します（許されればリアルタイム、さもなければ通常）。その後終了します。</translation>
    </message>
    <message>
        <source>The footswitch&apos;s edge thread: %1
</source>
        <translation>フットスイッチのエッジのスレッド: %1
</translation>
    </message>
</context>
<context>
    <name>Footswitch</name>
    <message>
        <source>&quot;%1&quot; is not a port number.</source>
        <translation>「%1」はポート番号ではありません。</translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>%1

These serial ports exist. Choose the footswitch&apos;s port to use it as COM%2:</source>
        <translation>%1

次のシリアルポートがあります。フットスイッチのポートを選ぶと COM%2 として使います:</translation>
    </message>
    <message>
        <source>COM%1: %2 went away (unplugged?) — the footswitch is off. Press OPEN when it is back.</source>
        <translation>COM%1: %2 がなくなりました (抜けましたか?)。フットスイッチは無効です。戻ったら OPEN を押してください。</translation>
    </message>
    <message>
        <source>Transmit time-out after %1 s: release the footswitch to transmit again.</source>
        <translation>%1 秒で送信タイムアウトしました。もう一度送信するにはフットスイッチを離してください。</translation>
    </message>
    <message>
        <source>The footswitch line is chattering: check the switch and cable. The rig was told receive, and the switch is ignored until it keeps still for a second.</source>
        <translation>フットスイッチの線がばたついています: スイッチとケーブルを確認してください。無線機は受信に戻しました。スイッチが 1 秒間安定するまで無視します。</translation>
    </message>
    <message>
        <source>The pedal %1 went away (unplugged?) — the footswitch is off. Press OPEN when it is back.</source>
        <translation>ペダル %1 がなくなりました (抜けましたか?)。フットスイッチは無効です。戻ったら OPEN を押してください。</translation>
    </message>
</context>
<context>
    <name>FootswitchSettings</name>
    <message>
        <source>Nothing was opened.</source>
        <translation>何も開いていません。</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; in [Setup] of %3: %1 must be DSR, CTS, DCD or RI.</source>
        <translation>%3 の [Setup] の %1=&quot;%2&quot;: %1 は DSR、CTS、DCD、RI のいずれかでなければなりません。</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; in [Setup] of %3: %1 must be DTR or RTS.</source>
        <translation>%3 の [Setup] の %1=&quot;%2&quot;: %1 は DTR か RTS でなければなりません。</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; in [Setup] of %3: %1 must be HIGH or LOW.</source>
        <translation>%3 の [Setup] の %1=&quot;%2&quot;: %1 は HIGH か LOW でなければなりません。</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; in [Setup] of %3: %1 must be a whole number of seconds from 0 to %4 (0: no time-out).</source>
        <translation>%3 の [Setup] の %1=&quot;%2&quot;: %1 は 0 から %4 までの整数の秒数でなければなりません (0: タイムアウトなし)。</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; in [Setup] of %3: %1 must be the path of an input device, such as /dev/input/by-id/usb-...-event-kbd (empty: the footswitch on the serial port).</source>
        <translation>%3 の [Setup] の %1=&quot;%2&quot;: %1 は /dev/input/by-id/usb-...-event-kbd のような入力デバイスのパスでなければなりません (空: シリアルポートのフットスイッチ)。</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; in [Setup] of %3: %1 must be a key or button name such as KEY_B or BTN_0, or its number from 1 to %4.</source>
        <translation>%3 の [Setup] の %1=&quot;%2&quot;: %1 は KEY_B や BTN_0 のようなキーまたはボタンの名前か、1 から %4 までのその番号でなければなりません。</translation>
    </message>
</context>
<context>
    <name>GuardClient</name>
    <message>
        <source>Descriptor %1 is not an open socket.</source>
        <translation>ディスクリプター %1 は開いているソケットではありません。</translation>
    </message>
    <message>
        <source>A command text for the automation link cannot hold a NUL character.</source>
        <translation>オートメーションリンク用のコマンド文字列に NUL 文字は使えません。</translation>
    </message>
    <message>
        <source>The guard is not running.</source>
        <translation>ガードが動いていません。</translation>
    </message>
    <message>
        <source>A command text for the guard may be at most %1 bytes long.</source>
        <translation>ガード用のコマンド文字列は最大 %1 バイトです。</translation>
    </message>
    <message>
        <source>The guard that unkeys the rig if Gorvik dies has ended; Gorvik carries on without it.</source>
        <translation>Gorvik が落ちたときに無線機を受信に戻すガードが終了しました。Gorvik はガードなしで動作を続けます。</translation>
    </message>
    <message>
        <source>The guard that unkeys the rig if Gorvik dies has ended (%1); Gorvik carries on without it.</source>
        <translation>Gorvik が落ちたときに無線機を受信に戻すガードが終了しました (%1)。Gorvik はガードなしで動作を続けます。</translation>
    </message>
</context>
<context>
    <name>GuardProcess</name>
    <message>
        <source>The guard is already running.</source>
        <translation>ガードはすでに動いています。</translation>
    </message>
    <message>
        <source>Cannot start the guard %1: %2</source>
        <translation>ガード %1 を起動できません: %2</translation>
    </message>
    <message>
        <source>it did not answer within %1 s</source>
        <translation>%1 秒以内に応答しませんでした</translation>
    </message>
    <message>
        <source>it ended at once</source>
        <translation>すぐに終了しました</translation>
    </message>
    <message>
        <source>it ended at once (%1)</source>
        <translation>すぐに終了しました (%1)</translation>
    </message>
    <message>
        <source>it is from another version of Gorvik</source>
        <translation>別のバージョンの Gorvik のものです</translation>
    </message>
    <message>
        <source>killed by signal %1 (%2)</source>
        <translation>シグナル %1 (%2) で強制終了</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation>終了ステータス %1</translation>
    </message>
</context>
<context>
    <name>InputDeviceIdentities</name>
    <message>
        <source>%1 is not an input device.</source>
        <translation>%1 は入力デバイスではありません。</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 を読めません: %2。</translation>
    </message>
</context>
<context>
    <name>InputDeviceLine</name>
    <message>
        <source>%1 (%2) is held by another program, which takes all of its keys. Close that program, then press OPEN again.</source>
        <translation>%1 (%2) は別のプログラムが占有していて、すべてのキーを取られています。そのプログラムを閉じてから、もう一度 OPEN を押してください。</translation>
    </message>
    <message>
        <source>%1 (%2) cannot be taken for Gorvik alone: %3.</source>
        <translation>%1 (%2) を Gorvik 専用にできません: %3。</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 を開けません: %2。</translation>
    </message>
    <message>
        <source>save the line
%1
as %2 (gorvik --udev-rule %3 prints it)</source>
        <translation>次の行を
%1
%2 として保存する (gorvik --udev-rule %3 で出力されます)</translation>
    </message>
    <message>
        <source>save the line that gorvik --udev-rule %1 prints as %2</source>
        <translation>gorvik --udev-rule %1 が出力する行を %2 として保存する</translation>
    </message>
    <message>
        <source>No permission to read %1. Input devices belong to root and the group &quot;input&quot; unless a udev rule gives one to the user at the screen. Either:

- let your login read this device, and only this one: %2, then unplug the device and plug it in again; or

- join the group &quot;input&quot; (sudo adduser $USER input, then log out and in again). Note that this lets every program you run read every keyboard, passwords included.</source>
        <translation>%1 を読む権限がありません。udev ルールで画面の前のユーザーに与えられていない限り、入力デバイスは root とグループ「input」のものです。次のどちらかを行ってください:

- このデバイスだけをあなたのログインで読めるようにする: %2。その後デバイスを抜いて挿し直します。または

- グループ「input」に参加する (sudo adduser $USER input の後、ログアウトしてログインし直す)。ただしこの場合、あなたが実行するすべてのプログラムがすべてのキーボードをパスワードも含めて読めるようになります。</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ほか %1 個</translation>
    </message>
    <message>
        <source>It has no keys at all.</source>
        <translation>キーがひとつもありません。</translation>
    </message>
    <message>
        <source>Its keys: %1.</source>
        <translation>キー: %1。</translation>
    </message>
    <message>
        <source>The pedal %1 is not open.</source>
        <translation>ペダル %1 は開いていません。</translation>
    </message>
    <message>
        <source>%1 is not an input device (%2). INPUTDEVICE in [Setup] of %3 must name one; gorvik --list-inputs lists them.</source>
        <translation>%1 は入力デバイスではありません (%2)。%3 の [Setup] の INPUTDEVICE には入力デバイスを指定してください。gorvik --list-inputs で一覧が表示されます。</translation>
    </message>
    <message>
        <source>%1 does not exist: is the pedal plugged in? gorvik --list-inputs lists the input devices; INPUTDEVICE in [Setup] of %2 names the one to use.</source>
        <translation>%1 が存在しません。ペダルは接続されていますか? gorvik --list-inputs で入力デバイスの一覧が表示されます。%2 の [Setup] の INPUTDEVICE で使うデバイスを指定します。</translation>
    </message>
    <message>
        <source>%1 (%2) has no key %3. %4 Set INPUTKEY in [Setup] of %5 to the key your pedal sends; gorvik --list-inputs lists the keys of every input device.</source>
        <translation>%1 (%2) にはキー %3 がありません。%4 %5 の [Setup] の INPUTKEY にペダルが送るキーを設定してください。gorvik --list-inputs で各入力デバイスのキーが表示されます。</translation>
    </message>
</context>
<context>
    <name>InputDeviceList</name>
    <message>
        <source>not an input device</source>
        <translation>入力デバイスではありません</translation>
    </message>
    <message>
        <source>no permission to read it (gorvik --udev-rule DEVICE prints the udev rule that allows it)</source>
        <translation>読む権限がありません (gorvik --udev-rule DEVICE で許可する udev ルールが出力されます)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 ほか %2 個</translation>
    </message>
    <message>
        <source>No input devices found. A USB pedal shows up here once it is plugged in.
</source>
        <translation>入力デバイスが見つかりません。USB ペダルはつなぐとここに表示されます。
</translation>
    </message>
    <message>
        <source>Input devices found (none was grabbed):
</source>
        <translation>見つかった入力デバイス (どれも占有していません):
</translation>
    </message>
    <message>
        <source>  stable name:    %1
</source>
        <translation>  固定名:             %1
</translation>
    </message>
    <message>
        <source>  name:           %1
</source>
        <translation>  名前:               %1
</translation>
    </message>
    <message>
        <source>  vendor:product: %1
</source>
        <translation>  ベンダー:製品:      %1
</translation>
    </message>
    <message>
        <source>  keys:           %1
</source>
        <translation>  キー:               %1
</translation>
    </message>
    <message>
        <source>  cannot be read: %1
</source>
        <translation>  読めません:         %1
</translation>
    </message>
    <message>
        <source>
To use a pedal, write its stable name (else its device) and one of its keys into
[Setup] of GORVIK.ini, for example:
  INPUTDEVICE=/dev/input/by-id/usb-Example_FootSwitch-event-kbd
  INPUTKEY=KEY_B
A pedal that names many keys sends only one or a few of them: evtest shows which.
</source>
        <translation>
ペダルを使うには、その固定名 (なければデバイス) とキーのひとつを
GORVIK.ini の [Setup] に書きます。例:
  INPUTDEVICE=/dev/input/by-id/usb-Example_FootSwitch-event-kbd
  INPUTKEY=KEY_B
多くのキーを持つと称するペダルも、実際に送るのはそのうちひとつか少数です。
どれかは evtest でわかります。
</translation>
    </message>
</context>
<context>
    <name>Keyer</name>
    <message>
        <source>The rig server %1:%2 has stopped reading: %3 bytes are still waiting, so this command was not sent.</source>
        <translation>無線機サーバー %1:%2 が読み取りを止めました。まだ %3 バイトが送信待ちのため、このコマンドは送りませんでした。</translation>
    </message>
    <message>
        <source>The TCP link to the rig server %1:%2 is not connected.</source>
        <translation>無線機サーバー %1:%2 への TCP リンクは接続されていません。</translation>
    </message>
    <message>
        <source>The footswitch&apos;s transmit did not reach the rig: %1</source>
        <translation>フットスイッチの送信は無線機に届きませんでした: %1</translation>
    </message>
    <message>
        <source>The footswitch&apos;s receive did not reach the rig, which may still be transmitting: %1
Gorvik keeps trying to send receive.</source>
        <translation>フットスイッチの受信は無線機に届きませんでした。まだ送信中かもしれません: %1
Gorvik は受信の送出を続けます。</translation>
    </message>
    <message>
        <source>The connection to the rig server %1 was lost (%2). The rig may still be transmitting: Gorvik reconnects and sends receive first.</source>
        <translation>無線機サーバー %1 との接続が切れました (%2)。無線機はまだ送信中かもしれません: Gorvik は再接続し、まず受信を送ります。</translation>
    </message>
    <message>
        <source>The connection to the rig server %1 was lost (%2). Gorvik reconnects.</source>
        <translation>無線機サーバー %1 との接続が切れました (%2)。Gorvik は再接続します。</translation>
    </message>
    <message>
        <source>The rig-control automation service was lost (%1). The rig may still be transmitting: Gorvik looks for the service again and sends receive first.</source>
        <translation>無線機制御のオートメーションサービスが失われました (%1)。無線機はまだ送信中かもしれません: Gorvik はサービスを探し直し、まず受信を送ります。</translation>
    </message>
    <message>
        <source>The rig-control automation service was lost (%1). Gorvik looks for it again.</source>
        <translation>無線機制御のオートメーションサービスが失われました (%1)。Gorvik は探し直します。</translation>
    </message>
    <message>
        <source>the receive command did not leave within a second (%1 bytes still waiting).</source>
        <translation>受信コマンドが 1 秒以内に送り出されませんでした (%1 バイトが待機中)。</translation>
    </message>
</context>
<context>
    <name>PedalFinder</name>
    <message>
        <source>No input device was found in %1.</source>
        <translation>%1 に入力デバイスが見つかりません。</translation>
    </message>
    <message>
        <source>No input device with keys can be read: gorvik --list-inputs says why for each, and gorvik --udev-rule DEVICE prints the rule that lets you read one.</source>
        <translation>キーのある入力デバイスを読み取れません: gorvik --list-inputs がそれぞれの理由を示し、gorvik --udev-rule デバイス が読み取りを許可するルールを出力します。</translation>
    </message>
    <message>
        <source>%1 went away (unplugged?).</source>
        <translation>%1 がなくなりました（抜かれましたか?）。</translation>
    </message>
</context>
<context>
    <name>PortChoices</name>
    <message>
        <source>COM%1: %2</source>
        <translation>COM%1: %2</translation>
    </message>
    <message>
        <source>COM%1: %2 (%3)</source>
        <translation>COM%1: %2 (%3)</translation>
    </message>
    <message>
        <source>COM%1: %2 (not found)</source>
        <translation>COM%1: %2 (見つかりません)</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <source>serial number %1</source>
        <translation>シリアル番号 %1</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>説明なし</translation>
    </message>
    <message>
        <source>No serial ports found. A USB serial adapter shows up here once it is plugged in.
</source>
        <translation>シリアルポートが見つかりません。USB シリアルアダプターはつなぐとここに表示されます。
</translation>
    </message>
    <message>
        <source>Serial ports found (none was opened):
</source>
        <translation>見つかったシリアルポート (どれも開いていません):
</translation>
    </message>
    <message>
        <source>  stable name:  %1
</source>
        <translation>  固定名:        %1
</translation>
    </message>
    <message>
        <source>  description:  %1
</source>
        <translation>  説明:          %1
</translation>
    </message>
    <message>
        <source>  [Ports] line: %1  (already there: port number %2)
</source>
        <translation>  [Ports] の行:  %1  (設定済み: ポート番号 %2)
</translation>
    </message>
    <message>
        <source>  [Ports] line: none needed, it is port number %1 by default
</source>
        <translation>  [Ports] の行:  不要 (最初からポート番号 %1)
</translation>
    </message>
    <message>
        <source>  [Ports] line: %1  (suggested)
</source>
        <translation>  [Ports] の行:  %1  (提案)
</translation>
    </message>
    <message>
        <source>
To use a port, add its line to section [Ports] of
  %1
and type its number in the box &quot;Com Port (1-32)&quot;. A suggested number is
the lowest one that [Ports] does not use yet and that no listed /dev/ttyS
port has by default; any other free number works as well. The line uses
the stable name where there is one, so that the number stays with its
adapter whatever the order the adapters are plugged in.
</source>
        <translation>
ポートを使うには、その行を次のファイルの [Ports] セクションに追加し、
  %1
その番号を「COMポート (1-32)」の欄に入力します。提案する番号は、[Ports] が
まだ使っておらず、一覧の /dev/ttyS ポートが最初から持っていない最小の番号
です。空いている番号なら他でも構いません。行には固定名があればそれを使う
ので、アダプターをどの順でつないでも番号はそのアダプターから変わりません。
</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>ライセンス GPLv3+: GNU GPL バージョン 3 以降 &lt;https://gnu.org/licenses/gpl.html&gt;
これはフリーソフトウェアです。自由に変更、再配布できます。
法律で認められる範囲で、一切の保証はありません。
</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>Setup…</source>
        <translation>セットアップ…</translation>
    </message>
</context>
<context>
    <name>RealtimeScheduling</name>
    <message>
        <source>real-time, round-robin at priority %1 (RLIMIT_RTPRIO allows it)</source>
        <translation>リアルタイム、優先度 %1 のラウンドロビン（RLIMIT_RTPRIO が許可）</translation>
    </message>
    <message>
        <source>real-time, round-robin at priority %1 (granted by RealtimeKit)</source>
        <translation>リアルタイム、優先度 %1 のラウンドロビン（RealtimeKit が許可）</translation>
    </message>
    <message>
        <source>normal priority (neither RLIMIT_RTPRIO nor RealtimeKit allows real-time)</source>
        <translation>通常の優先度（RLIMIT_RTPRIO も RealtimeKit もリアルタイムを許可しない）</translation>
    </message>
</context>
<context>
    <name>RigPresets</name>
    <message>
        <source>Hamlib rigctld, any rig it knows</source>
        <translation>Hamlib rigctld (対応するすべての無線機)</translation>
    </message>
    <message>
        <source>Kenwood, Elecraft (CAT) through a bridge</source>
        <translation>Kenwood、Elecraft (CAT)、ブリッジ経由</translation>
    </message>
    <message>
        <source>Yaesu, newer CAT commands, through a bridge</source>
        <translation>Yaesu、新しい CAT コマンド、ブリッジ経由</translation>
    </message>
    <message>
        <source>Icom (CI-V) through a bridge</source>
        <translation>Icom (CI-V)、ブリッジ経由</translation>
    </message>
    <message>
        <source>Corvane&apos;s automation service</source>
        <translation>Corvane のオートメーションサービス</translation>
    </message>
</context>
<context>
    <name>RigTest</name>
    <message>
        <source>Give the server&apos;s address and a port number from 1 to 65535.</source>
        <translation>サーバーのアドレスと 1 から 65535 までのポート番号を入力してください。</translation>
    </message>
    <message>
        <source>Connecting to %1:%2…</source>
        <translation>%1:%2 に接続中…</translation>
    </message>
    <message>
        <source>Transmitting: the transmit text went out.</source>
        <translation>送信中: 送信テキストを送りました。</translation>
    </message>
    <message>
        <source>Nothing answered at %1:%2. Is the server or bridge running there?</source>
        <translation>%1:%2 から応答がありません。サーバーまたはブリッジはそこで動いていますか?</translation>
    </message>
    <message>
        <source>Keyed for %1 s, then unkeyed.</source>
        <translation>%1 秒間送信し、その後受信に戻しました。</translation>
    </message>
    <message>
        <source>The server answered nothing (a bridge passes on only what the rig says; many rigs say nothing to these commands).</source>
        <translation>サーバーからの応答はありませんでした（ブリッジは無線機の応答だけを中継します。多くの無線機はこれらのコマンドに応答しません）。</translation>
    </message>
    <message>
        <source>The server answered: %1</source>
        <translation>サーバーの応答: %1</translation>
    </message>
    <message>
        <source>The connection to %1:%2 failed: %3.</source>
        <translation>%1:%2 への接続に失敗しました: %3。</translation>
    </message>
    <message>
        <source>The rig may still be transmitting: check it now.</source>
        <translation>無線機がまだ送信している可能性があります。すぐに確認してください。</translation>
    </message>
    <message>
        <source>Calling the automation service…</source>
        <translation>自動化サービスを呼び出しています…</translation>
    </message>
    <message>
        <source>Transmitting: the automation service took the transmit call.</source>
        <translation>送信中: 自動化サービスが送信の呼び出しを受け付けました。</translation>
    </message>
    <message>
        <source>Keyed for %1 s, then unkeyed. The automation service took both calls.</source>
        <translation>%1 秒間送信し、その後受信に戻しました。自動化サービスは両方の呼び出しを受け付けました。</translation>
    </message>
    <message>
        <source>The transmit call got no answer (%1); receive follows.</source>
        <translation>送信の呼び出しに応答がありません (%1)。続けて受信に戻します。</translation>
    </message>
    <message>
        <source>The receive call failed: %1 The rig may still be transmitting: check it now.</source>
        <translation>受信の呼び出しに失敗しました: %1 無線機がまだ送信している可能性があります。すぐに確認してください。</translation>
    </message>
</context>
<context>
    <name>RunningInstance</name>
    <message>
        <source>no answer within %1 s</source>
        <translation>%1 秒以内に応答がありません</translation>
    </message>
</context>
<context>
    <name>SerialPortLine</name>
    <message>
        <source>COM%1: %2 does not let the program set its DTR and RTS lines (%3), so the footswitch cannot be read.</source>
        <translation>COM%1: %2 の DTR 線と RTS 線を設定できない (%3) ため、フットスイッチを読めません。</translation>
    </message>
    <message>
        <source>COM%1: %2 is in use by another program. Close that program, then press OPEN again.</source>
        <translation>COM%1: %2 は別のプログラムが使用中です。そのプログラムを閉じてから、もう一度 OPEN を押してください。</translation>
    </message>
    <message>
        <source>COM%1: no permission to open %2. Add your user to the dialout group (sudo adduser $USER dialout), then log in again.</source>
        <translation>COM%1: %2 を開く権限がありません。ユーザーを dialout グループに追加し (sudo adduser $USER dialout)、ログインし直してください。</translation>
    </message>
    <message>
        <source>COM%1: %2 does not exist.</source>
        <translation>COM%1: %2 がありません。</translation>
    </message>
    <message>
        <source>COM%1: %2 cannot be opened: %3.</source>
        <translation>COM%1: %2 を開けません: %3。</translation>
    </message>
    <message>
        <source>The footswitch&apos;s port is closed.</source>
        <translation>フットスイッチのポートは閉じています。</translation>
    </message>
    <message>
        <source>%1 does not let the program set its DTR and RTS lines (%2).</source>
        <translation>%1 ではプログラムが DTR と RTS の線を設定できません (%2)。</translation>
    </message>
    <message>
        <source>COM%1: %2 does not exist. Check the port number, or name the device for it in %3 ([Ports] COM%1=/dev/ttyUSB0).</source>
        <translation>COM%1: %2 がありません。ポート番号を確認するか、%3 でそのデバイスを指定してください ([Ports] COM%1=/dev/ttyUSB0)。</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Could not write %1: the file or its folder cannot be written.</source>
        <translation>%1 に書き込めませんでした。ファイルかフォルダーが書き込み禁止です。</translation>
    </message>
    <message>
        <source>Could not read %1, so it was not written.</source>
        <translation>%1 を読めなかったため、書き込みませんでした。</translation>
    </message>
    <message>
        <source>Could not keep a copy of the unreadable %1, so it was not written.</source>
        <translation>読めないファイル %1 のコピーを残せなかったため、書き込みませんでした。</translation>
    </message>
    <message>
        <source>%1 changed while it was written and could not be read cleanly; some of its lines may be lost.</source>
        <translation>%1 が書き込み中に変更され、正しく読み直せませんでした。一部の行が失われた可能性があります。</translation>
    </message>
    <message>
        <source>%1 changed while it was written and is no text now, so it was not written.</source>
        <translation>%1 は書き込み中に変更され、テキストではなくなったため、書き込みませんでした。</translation>
    </message>
    <message>
        <source>%1 kept changing while it was written, so it was not written.</source>
        <translation>%1 は書き込み中に変更され続けたため、書き込みませんでした。</translation>
    </message>
</context>
<context>
    <name>SetupDialog</name>
    <message>
        <source>Gorvik setup</source>
        <translation>Gorvik セットアップ</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>フットスイッチ</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>ポート(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Input line:</source>
        <translation>入力線(&amp;I):</translation>
    </message>
    <message>
        <source>&amp;Source line:</source>
        <translation>供給線(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Active level:</source>
        <translation>アクティブレベル(&amp;A):</translation>
    </message>
    <message>
        <source>Transmit &amp;time-out:</source>
        <translation>送信タイムアウト(&amp;T):</translation>
    </message>
    <message>
        <source>off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>解放</translation>
    </message>
    <message>
        <source>Find my wiring</source>
        <translation>配線を調べる</translation>
    </message>
    <message>
        <source>&amp;Detect</source>
        <translation>検出(&amp;D)</translation>
    </message>
    <message>
        <source>Rig</source>
        <translation>無線機</translation>
    </message>
    <message>
        <source>&amp;Rig or server:</source>
        <translation>無線機またはサーバー(&amp;R):</translation>
    </message>
    <message>
        <source>CI-V a&amp;ddress (hex):</source>
        <translation>CI-V アドレス (16進)(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Link:</source>
        <translation>リンク(&amp;L):</translation>
    </message>
    <message>
        <source>Server &amp;address:</source>
        <translation>サーバーのアドレス(&amp;A):</translation>
    </message>
    <message>
        <source>Server p&amp;ort:</source>
        <translation>サーバーのポート(&amp;O):</translation>
    </message>
    <message>
        <source>T&amp;X text:</source>
        <translation>TX テキスト(&amp;X):</translation>
    </message>
    <message>
        <source>R&amp;X text:</source>
        <translation>RX テキスト(&amp;R):</translation>
    </message>
    <message>
        <source>Use the automation service&apos;s &amp;PTT call</source>
        <translation>自動化サービスの PTT 呼び出しを使う(&amp;P)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Test keys the rig: it transmits for one second.&lt;/b&gt; Connect an antenna or a dummy load and choose a free frequency first.</source>
        <translation>&lt;b&gt;テストでは無線機が 1 秒間送信します。&lt;/b&gt;先にアンテナまたはダミーロードをつなぎ、空いている周波数を選んでください。</translation>
    </message>
    <message>
        <source>&amp;Test (transmits for 1 s)</source>
        <translation>テスト(&amp;T)（1 秒間送信）</translation>
    </message>
    <message>
        <source>Footswitch position</source>
        <translation>フットスイッチの状態</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>テスト結果</translation>
    </message>
    <message>
        <source>What the detection saw</source>
        <translation>検出の結果</translation>
    </message>
    <message>
        <source>Raises DTR and lowers RTS, then the other way round, and reads DSR, CTS, DCD and RI each way.</source>
        <translation>DTR を上げて RTS を下げ、次にその逆にして、それぞれで DSR、CTS、DCD、RI を読み取ります。</translation>
    </message>
    <message>
        <source>HIGH: the line raised means pressed</source>
        <translation>HIGH: 線が上がると押下</translation>
    </message>
    <message>
        <source>LOW: the line lowered means pressed</source>
        <translation>LOW: 線が下がると押下</translation>
    </message>
    <message>
        <source>No serial port was found. Plug the adapter in, then open the setup again.</source>
        <translation>シリアルポートが見つかりません。アダプターを接続してから、セットアップを開き直してください。</translation>
    </message>
    <message>
        <source>Reading COM%1 through the open footswitch: nothing is keyed while the setup is open.</source>
        <translation>開いているフットスイッチから COM%1 を読み取っています。セットアップが開いている間は送信しません。</translation>
    </message>
    <message>
        <source>Reading COM%1 (%2). Press the switch: the light follows it; nothing is keyed.</source>
        <translation>COM%1 (%2) を読み取っています。スイッチを押すと表示が追従します。送信はしません。</translation>
    </message>
    <message>
        <source>No port</source>
        <translation>ポートなし</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>押下</translation>
    </message>
    <message>
        <source>The port is not open, so nothing can be read: %1</source>
        <translation>ポートが開いていないため読み取れません: %1</translation>
    </message>
    <message>
        <source>The lines could not be read: %1</source>
        <translation>線を読み取れませんでした: %1</translation>
    </message>
    <message>
        <source>Step 2 of 2: release the switch, then press Detect again.</source>
        <translation>手順 2/2: スイッチを離してから、もう一度「検出」を押してください。</translation>
    </message>
    <message>
        <source>Step 1 of 2: hold the switch down, then press Detect.</source>
        <translation>手順 1/2: スイッチを押したまま「検出」を押してください。</translation>
    </message>
    <message>
        <source>Other (the texts below)</source>
        <translation>その他（下のテキスト）</translation>
    </message>
    <message>
        <source>Automation service (OLE, Corvane)</source>
        <translation>自動化サービス (OLE, Corvane)</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no CI-V address: two hex digits from 01 to DF, as the rig&apos;s menu shows it (94 for an IC-7300, A4 for an IC-705).</source>
        <translation>「%1」は CI-V アドレスではありません。無線機のメニューに表示される 01 から DF までの 16 進 2 桁です（IC-7300 は 94、IC-705 は A4）。</translation>
    </message>
    <message>
        <source>OPEN is pressed: clear it in the main window to change the link or to test it (the test uses a connection of its own).</source>
        <translation>OPEN が押されています。リンクを変更またはテストするには、メインウィンドウで解除してください（テストは専用の接続を使います）。</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>設定は保存されませんでした: %1</translation>
    </message>
    <message>
        <source>&amp;Footswitch:</source>
        <translation>フットスイッチ(&amp;F):</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>シリアルポート</translation>
    </message>
    <message>
        <source>Pedal (USB or other input device)</source>
        <translation>ペダル (USB またはその他の入力デバイス)</translation>
    </message>
    <message>
        <source>Reading the pedal %1, key %2, through the open footswitch: nothing is keyed while the setup is open. Clear OPEN to take another pedal or key.</source>
        <translation>開いているフットスイッチを通してペダル %1 のキー %2 を読み取っています: 設定が開いている間は何も送信されません。別のペダルやキーにするには OPEN を解除してください。</translation>
    </message>
    <message>
        <source>Pedal: %1 (%2), key %3. The light follows it; nothing is keyed. Choose &quot;Pedal&quot; again to take another key.</source>
        <translation>ペダル: %1 (%2)、キー %3。ランプがこれに従います。何も送信されません。別のキーにするにはもう一度「ペダル」を選んでください。</translation>
    </message>
    <message>
        <source>Press your pedal now</source>
        <translation>今ペダルを押してください</translation>
    </message>
    <message>
        <source>Press your pedal first: Gorvik takes the device and the key that moved.</source>
        <translation>先にペダルを押してください: Gorvik は動いたデバイスとキーを使います。</translation>
    </message>
    <message>
        <source>Press your pedal now: the first key pressed on any input device Gorvik can read is taken. None is taken from other programs; nothing is keyed. Input devices watched: %1.</source>
        <translation>今ペダルを押してください: Gorvik が読み取れる入力デバイスで最初に押されたキーを使います。他のプログラムから奪うことはなく、何も送信されません。監視中の入力デバイス: %1。</translation>
    </message>
    <message>
        <source>Press your pedal now: the first key pressed on any input device Gorvik can read is taken. None is taken from other programs; nothing is keyed. Input devices watched: %1. Set now: %2, key %3.</source>
        <translation>今ペダルを押してください: Gorvik が読み取れる入力デバイスで最初に押されたキーを使います。他のプログラムから奪うことはなく、何も送信されません。監視中の入力デバイス: %1。現在の設定: %2、キー %3。</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>OLE Link - PORT %1: OPEN</source>
        <translation>OLEリンク - ポート %1: オープン</translation>
    </message>
    <message>
        <source>OLE Link - PORT%1: CLOSED</source>
        <translation>OLEリンク - ポート%1: クローズ</translation>
    </message>
    <message>
        <source>TCP: %1 Port %2 - PORT %3: OPEN</source>
        <translation>TCP: %1 ポート %2 - ポート %3: オープン</translation>
    </message>
    <message>
        <source>TCP: %1 Port %2 - PORT%3: CLOSED</source>
        <translation>TCP: %1 ポート %2 - ポート%3: クローズ</translation>
    </message>
    <message>
        <source>TCP Disconnected - PORT %1: OPEN</source>
        <translation>TCP切断 - ポート %1: オープン</translation>
    </message>
    <message>
        <source>TCP Disconnected - PORT%1: CLOSED</source>
        <translation>TCP切断 - ポート%1: クローズ</translation>
    </message>
    <message>
        <source>OLE Link - PEDAL %1: OPEN</source>
        <translation>OLEリンク - ペダル %1: オープン</translation>
    </message>
    <message>
        <source>OLE Link - PEDAL %1: CLOSED</source>
        <translation>OLEリンク - ペダル %1: クローズ</translation>
    </message>
    <message>
        <source>TCP: %1 Port %2 - PEDAL %3: OPEN</source>
        <translation>TCP: %1 ポート %2 - ペダル %3: オープン</translation>
    </message>
    <message>
        <source>TCP: %1 Port %2 - PEDAL %3: CLOSED</source>
        <translation>TCP: %1 ポート %2 - ペダル %3: クローズ</translation>
    </message>
    <message>
        <source>TCP Disconnected - PEDAL %1: OPEN</source>
        <translation>TCP切断 - ペダル %1: オープン</translation>
    </message>
    <message>
        <source>TCP Disconnected - PEDAL %1: CLOSED</source>
        <translation>TCP切断 - ペダル %1: クローズ</translation>
    </message>
</context>
<context>
    <name>StatusView</name>
    <message>
        <source>Port closed</source>
        <translation>ポートは閉じています</translation>
    </message>
    <message>
        <source>Manual PTT holds the footswitch</source>
        <translation>手動PTTがフットスイッチより優先</translation>
    </message>
    <message>
        <source>Port open</source>
        <translation>ポートは開いています</translation>
    </message>
</context>
<context>
    <name>SwitchProbe</name>
    <message>
        <source>The footswitch&apos;s port closed.</source>
        <translation>フットスイッチのポートが閉じました。</translation>
    </message>
    <message>
        <source>%1 went away (unplugged?).</source>
        <translation>%1 がなくなりました（抜かれましたか?）。</translation>
    </message>
</context>
<context>
    <name>TcpConnector</name>
    <message>
        <source>TCP Port not defined</source>
        <translation>TCPポートが指定されていません</translation>
    </message>
    <message>
        <source>TCP ERROR - HOST = %1 PORT = %2</source>
        <translation>TCPエラー - ホスト = %1 ポート = %2</translation>
    </message>
    <message>
        <source>The rig server %1:%2 did not answer.</source>
        <translation>無線機サーバー %1:%2 が応答しませんでした。</translation>
    </message>
</context>
<context>
    <name>TcpKeepAlive</name>
    <message>
        <source>Cannot set %1 on the TCP link: %2</source>
        <translation>TCPリンクに %1 を設定できません: %2</translation>
    </message>
</context>
<context>
    <name>TcpLink</name>
    <message>
        <source>&quot;%1&quot; is not a TCP port number.</source>
        <translation>「%1」は TCP のポート番号ではありません。</translation>
    </message>
</context>
<context>
    <name>UdevRule</name>
    <message>
        <source># Lets the user at the screen read %1 (%2) for Gorvik.
# Save this as %3, then unplug the device and plug it in again.
</source>
        <translation># 画面の前のユーザーが Gorvik のために %1 (%2) を読めるようにします。
# %3 として保存し、デバイスを抜いて挿し直してください。
</translation>
    </message>
</context>
<context>
    <name>WiringDetector</name>
    <message>
        <source>follows DTR</source>
        <translation>DTR に追従</translation>
    </message>
    <message>
        <source>follows RTS</source>
        <translation>RTS に追従</translation>
    </message>
    <message>
        <source>stays high</source>
        <translation>high のまま</translation>
    </message>
    <message>
        <source>stays low</source>
        <translation>low のまま</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 と %2</translation>
    </message>
    <message>
        <source>Input line %1, source line %2, active %3.</source>
        <translation>入力線 %1、電源線 %2、アクティブ %3。</translation>
    </message>
    <message>
        <source>low</source>
        <translation>low</translation>
    </message>
    <message>
        <source>high</source>
        <translation>high</translation>
    </message>
    <message>
        <source>No line followed the switch: DSR, CTS, DCD and RI read the same with the switch held and released. Check that the switch is wired to this port, and hold it down for the first reading.</source>
        <translation>スイッチに追従する線がありません: DSR、CTS、DCD、RI はスイッチを押しても離しても同じでした。スイッチがこのポートにつながっているか確認し、最初の読み取りではスイッチを押したままにしてください。</translation>
    </message>
    <message>
        <source>%1 all followed the switch: it seems to join several inputs. Wire it to one input only.</source>
        <translation>%1 がすべてスイッチに追従しました: 複数の入力をつないでいるようです。入力 1 本だけに配線してください。</translation>
    </message>
    <message>
        <source>%1 %2 while the switch is held and %3 when it is released.</source>
        <translation>%1 はスイッチを押している間 %2、離すと %3 です。</translation>
    </message>
    <message>
        <source>It follows the switch one way only: the 10 kΩ resistor that joins %1 to %2 seems to be missing.</source>
        <translation>スイッチに一方向にしか追従しません: %1 と %2 をつなぐ 10 kΩ の抵抗がないようです。</translation>
    </message>
</context>
<context>
    <name>WiringInformation</name>
    <message>
        <source>FOOTSWITCH (PTT) by Mordane</source>
        <translation>フットスイッチ (PTT) 作: Mordane</translation>
    </message>
    <message>
        <source>RS232 WIRING:</source>
        <translation>RS232 配線:</translation>
    </message>
    <message>
        <source>- R10K between (7)RTS, (6)DSR</source>
        <translation>- 10kΩ 抵抗を (7)RTS と (6)DSR の間に</translation>
    </message>
    <message>
        <source>- PTT between (6)DSR, (4)DTR</source>
        <translation>- PTT スイッチを (6)DSR と (4)DTR の間に</translation>
    </message>
    <message>
        <source>Select a valid com port (1-32)</source>
        <translation>有効な COM ポートを選択 (1-32)</translation>
    </message>
    <message>
        <source>TRANSCEIVER:</source>
        <translation>トランシーバー:</translation>
    </message>
    <message>
        <source>- OLE: Via Corvane (any rig)</source>
        <translation>- OLE: Corvane 経由 (全機種)</translation>
    </message>
    <message>
        <source>- TCP: Select IP and Port</source>
        <translation>- TCP: IP とポートを選択</translation>
    </message>
    <message>
        <source>MACROS (defaults):</source>
        <translation>マクロ (既定値):</translation>
    </message>
    <message>
        <source>- TX; TX Mode</source>
        <translation>- TX; 送信モード</translation>
    </message>
    <message>
        <source>Click OPEN</source>
        <translation>OPEN をクリック</translation>
    </message>
    <message>
        <source>Option: Check AUTO (opens at startup)</source>
        <translation>オプション: AUTO にチェック (起動時に開く)</translation>
    </message>
    <message>
        <source>Clicking PTT disables the footswitch</source>
        <translation>PTT をクリックするとフットスイッチは無効</translation>
    </message>
</context>
<context>
    <name>frmGORVIK</name>
    <message>
        <source>Keep the window on top</source>
        <translation>ウィンドウを最前面に保つ</translation>
    </message>
    <message>
        <source>Keep Gorvik above the other windows</source>
        <translation>Gorvik をほかのウィンドウより前に保つ</translation>
    </message>
    <message>
        <source>TOP</source>
        <extracomment>A label of the window&apos;s own, which the messages and the manual name: kept as it is in every language.</extracomment>
        <translation>TOP</translation>
    </message>
    <message>
        <source>On Top</source>
        <translation>最前面</translation>
    </message>
    <message>
        <source>Manual PTT</source>
        <translation>手動PTT</translation>
    </message>
    <message>
        <source>Switch the rig between transmit and receive by hand; Enter does the same</source>
        <translation>無線機の送信と受信を手動で切り替えます。Enter キーでも同じです</translation>
    </message>
    <message>
        <source>PTT</source>
        <extracomment>A label of the window&apos;s own, which the messages and the manual name: kept as it is in every language.</extracomment>
        <translation>PTT</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Help on the footswitch and its wiring</source>
        <translation>フットスイッチとその配線のヘルプ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Exit Gorvik; a keyed rig is told to receive first</source>
        <translation>Gorvik を終了します。送信中の無線機は先に受信に戻します</translation>
    </message>
    <message>
        <source>Exit Gorvik</source>
        <translation>Gorvik を終了</translation>
    </message>
    <message>
        <source>Open the footswitch port and link</source>
        <translation>フットスイッチのポートとリンクを開く</translation>
    </message>
    <message>
        <source>Open the footswitch&apos;s com port and the link to the rig</source>
        <translation>フットスイッチの COM ポートと無線機へのリンクを開きます</translation>
    </message>
    <message>
        <source>OPEN</source>
        <extracomment>A label of the window&apos;s own, which the messages and the manual name: kept as it is in every language.</extracomment>
        <translation>OPEN</translation>
    </message>
    <message>
        <source>Open com port and TCP PORT</source>
        <translation>COMポートとTCPポートを開く</translation>
    </message>
    <message>
        <source>Open the port at start</source>
        <translation>起動時にポートを開く</translation>
    </message>
    <message>
        <source>Open the footswitch port and the link when Gorvik starts</source>
        <translation>Gorvik の起動時にフットスイッチのポートとリンクを開きます</translation>
    </message>
    <message>
        <source>AUTO</source>
        <extracomment>A label of the window&apos;s own, which the messages and the manual name: kept as it is in every language.</extracomment>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>Open Auto at Startup</source>
        <translation>起動時に自動で開く</translation>
    </message>
    <message>
        <source>RX/TX Commands</source>
        <translation>RX/TXコマンド</translation>
    </message>
    <message>
        <source>Use the automation PTT command</source>
        <translation>オートメーションの PTT コマンドを使う</translation>
    </message>
    <message>
        <source>Key any rig with Corvane&apos;s PTT command instead of the command texts (OLE link only)</source>
        <translation>コマンド文字列の代わりに Corvane の PTT コマンドで全機種を送信にします (OLE リンクのみ)</translation>
    </message>
    <message>
        <source>AUTO Command for any rig (OLE only)</source>
        <translation>全機種用の AUTO コマンド (OLE のみ)</translation>
    </message>
    <message>
        <source>Receive command text</source>
        <translation>受信コマンド文字列</translation>
    </message>
    <message>
        <source>Sent to the rig to receive</source>
        <translation>受信にするとき無線機に送ります</translation>
    </message>
    <message>
        <source>Macro for RX</source>
        <translation>RX のマクロ</translation>
    </message>
    <message>
        <source>Transmit command text</source>
        <translation>送信コマンド文字列</translation>
    </message>
    <message>
        <source>Sent to the rig to transmit</source>
        <translation>送信にするとき無線機に送ります</translation>
    </message>
    <message>
        <source>Macro for TX</source>
        <translation>TX のマクロ</translation>
    </message>
    <message>
        <source>RX</source>
        <translation>RX</translation>
    </message>
    <message>
        <source>TX</source>
        <translation>TX</translation>
    </message>
    <message>
        <source>Com Port (FootSwitch)</source>
        <translation>COMポート (フットスイッチ)</translation>
    </message>
    <message>
        <source>Footswitch serial port number</source>
        <translation>フットスイッチのシリアルポート番号</translation>
    </message>
    <message>
        <source>Com port number of the footswitch, 1 to 32</source>
        <translation>フットスイッチの COM ポート番号 (1 から 32)</translation>
    </message>
    <message>
        <source>Comm Port (1-32)</source>
        <translation>COMポート (1-32)</translation>
    </message>
    <message>
        <source>Com Port (1-32)</source>
        <translation>COMポート (1-32)</translation>
    </message>
    <message>
        <source>Transceiver</source>
        <translation>トランシーバー</translation>
    </message>
    <message>
        <source>TCP link</source>
        <translation>TCPリンク</translation>
    </message>
    <message>
        <source>Key the rig through a rig server over TCP</source>
        <translation>TCP 経由の無線機サーバーで無線機を操作します</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>TCP mode</source>
        <translation>TCPモード</translation>
    </message>
    <message>
        <source>Rig server TCP port</source>
        <translation>無線機サーバーの TCP ポート</translation>
    </message>
    <message>
        <source>TCP port number of the rig server, for the TCP link</source>
        <translation>TCP リンク用の、無線機サーバーの TCP ポート番号</translation>
    </message>
    <message>
        <source>Port (Transceiver)</source>
        <translation>ポート (トランシーバー)</translation>
    </message>
    <message>
        <source>Rig server address</source>
        <translation>無線機サーバーのアドレス</translation>
    </message>
    <message>
        <source>IP address or host name of the rig server, for the TCP link</source>
        <translation>TCP リンク用の、無線機サーバーの IP アドレスまたはホスト名</translation>
    </message>
    <message>
        <source>IP (Transceiver)</source>
        <translation>IP (トランシーバー)</translation>
    </message>
    <message>
        <source>OLE link (Corvane)</source>
        <translation>OLEリンク (Corvane)</translation>
    </message>
    <message>
        <source>Key the rig through Corvane, which must be running</source>
        <translation>Corvane 経由で無線機を操作します (Corvane の起動が必要)</translation>
    </message>
    <message>
        <source>OLE (Corvane)</source>
        <translation>OLE (Corvane)</translation>
    </message>
    <message>
        <source>OLE Mode (Corvane running)</source>
        <translation>OLEモード (Corvane 起動中)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port closed</source>
        <translation>ポートは閉じています</translation>
    </message>
    <message>
        <source>Footswitch port indicator</source>
        <translation>フットスイッチのポート表示</translation>
    </message>
    <message>
        <source>Link and port status</source>
        <translation>リンクとポートの状態</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>受信中</translation>
    </message>
    <message>
        <source>PTT indicator</source>
        <translation>PTT表示</translation>
    </message>
    <message>
        <source>Transmitting</source>
        <translation>送信中</translation>
    </message>
    <message>
        <source>Receive not delivered</source>
        <translation>受信が届いていません</translation>
    </message>
    <message>
        <source>%1

Gorvik runs without it: should Gorvik itself end abruptly while the rig is keyed, nothing will unkey the rig.</source>
        <translation>%1

Gorvik はガードなしで動作を続けます。送信中に Gorvik 自身が突然終了すると、無線機を受信に戻すものはありません。</translation>
    </message>
    <message>
        <source>Setup…</source>
        <translation>セットアップ…</translation>
    </message>
</context>
<context>
    <name>frmPTTTCPConnect</name>
    <message>
        <source>IP Address</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <source>IP Port</source>
        <translation>IPポート</translation>
    </message>
    <message>
        <source>Rig server address</source>
        <translation>無線機サーバーのアドレス</translation>
    </message>
    <message>
        <source>The address that did not answer; correct it and choose OK to try again</source>
        <translation>応答しなかったアドレスです。修正して OK を選ぶと再試行します</translation>
    </message>
    <message>
        <source>Rig server TCP port</source>
        <translation>無線機サーバーの TCP ポート</translation>
    </message>
    <message>
        <source>The TCP port that did not answer; correct it and choose OK to try again</source>
        <translation>応答しなかった TCP ポートです。修正して OK を選ぶと再試行します</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Try to connect again, to the address in the fields</source>
        <translation>欄のアドレスにもう一度接続します</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Give up connecting</source>
        <translation>接続をあきらめます</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Unable to connect %1:%2
Make sure of your settings and click OK to resume or Cancel to abort</source>
        <translation>%1:%2 に接続できません
設定を確認してください。OK で再試行、キャンセルで中止します</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Gorvik is already running but does not answer (%1). Close that copy, or end it if it hangs, then start Gorvik again.</source>
        <translation>Gorvik はすでに動いていますが応答しません (%1)。そちらを閉じるか、固まっていれば終了させてから、Gorvik をもう一度起動してください。</translation>
    </message>
</context>
</TS>
