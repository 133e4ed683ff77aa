<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AsyncAutomationLink</name>
    <message>
        <source>A command text for the automation link cannot hold a NUL character.</source>
        <translation>Ein Befehlstext für die Automatisierungsverbindung darf kein NUL-Zeichen enthalten.</translation>
    </message>
    <message>
        <source>The rig-control automation service (%1) did not answer within %2 ms.</source>
        <translation>Der Automatisierungsdienst der Rig-Steuerung (%1) hat nicht innerhalb von %2 ms geantwortet.</translation>
    </message>
    <message>
        <source>The automation service gave no rig command object.</source>
        <translation>Der Automatisierungsdienst hat kein Objekt für Funkgerätebefehle geliefert.</translation>
    </message>
    <message>
        <source>The automation service&apos;s object %1 does not offer %2.</source>
        <translation>Das Objekt %1 des Automatisierungsdienstes bietet %2 nicht an.</translation>
    </message>
    <message>
        <source>The rig-control automation service (%1) is not running.</source>
        <translation>Der Automatisierungsdienst der Rig-Steuerung (%1) läuft nicht.</translation>
    </message>
    <message>
        <source>The automation service did not answer.</source>
        <translation>Der Automatisierungsdienst hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>No time was left to call the rig-control automation service (%1).</source>
        <translation>Es blieb keine Zeit mehr, den Automatisierungsdienst der Rig-Steuerung (%1) aufzurufen.</translation>
    </message>
    <message>
        <source>The D-Bus session bus has gone.</source>
        <translation>Der D-Bus-Sitzungsbus ist nicht mehr da.</translation>
    </message>
    <message>
        <source>No D-Bus session bus: %1</source>
        <translation>Kein D-Bus-Sitzungsbus: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>„%1 --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>Keys a transceiver from a footswitch on a serial port&apos;s modem-control
lines or from a USB foot pedal, through a rig-control server over TCP
or a rig-control application&apos;s automation service on D-Bus. Without
options it opens its window. Qt&apos;s own options, such as -platform and
-style, are taken as well.</source>
        <translation>Tastet einen Transceiver mit einem Fußschalter an den Modemsteuerleitungen
einer seriellen Schnittstelle oder mit einem USB-Fußpedal, über einen
Rig-Steuerungsserver per TCP oder den Automatisierungsdienst eines
Rig-Steuerprogramms auf dem D-Bus. Ohne Optionen öffnet es sein Fenster.
Qts eigene Optionen wie -platform und -style werden ebenfalls angenommen.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and the licence, and exit.</source>
        <translation>Version und Lizenz zeigen und beenden.</translation>
    </message>
    <message>
        <source>List the serial ports found, without opening any: each with its stable /dev/serial/by-id name, its description and the [Ports] line that gives it a port number. Then exit.</source>
        <translation>Die gefundenen seriellen Schnittstellen auflisten, ohne eine zu öffnen: jede mit ihrem festen Namen unter /dev/serial/by-id, ihrer Beschreibung und der [Ports]-Zeile, die ihr eine Portnummer gibt. Dann beenden.</translation>
    </message>
    <message>
        <source>List the input devices found (USB pedals, keyboards, joysticks), without grabbing any: each with its stable /dev/input/by-id name, its name, vendor:product and the keys it has. Then exit.</source>
        <translation>Die gefundenen Eingabegeräte auflisten (USB-Pedale, Tastaturen, Joysticks), ohne eines zu belegen: jedes mit seinem festen Namen unter /dev/input/by-id, seinem Namen, Hersteller:Produkt und seinen Tasten. Dann beenden.</translation>
    </message>
    <message>
        <source>Print the udev rule that lets the user at the screen read the input device DEVICE (a pedal), with where to save it. Then exit.</source>
        <translation>Die udev-Regel ausgeben, mit der der Benutzer am Bildschirm das Eingabegerät DEVICE (ein Pedal) lesen darf, und wohin sie gehört. Dann beenden.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>Open the window with the setup over it: the footswitch&apos;s port and wiring, tested live, and the rig&apos;s link and texts.</source>
        <translation>Das Fenster mit der Einrichtung darüber öffnen: Port und Verdrahtung des Fußschalters, live getestet, sowie Verbindung und Texte des Funkgeräts.</translation>
    </message>
    <message>
        <source>Show how this machine schedules the thread that waits for the footswitch&apos;s edge: real-time where allowed, else normal. Then exit.</source>
        <translation>Zeigen, wie dieser Rechner den Thread plant, der auf die Flanke des Fußschalters wartet: in Echtzeit, wo erlaubt, sonst normal. Dann beenden.</translation>
    </message>
    <message>
        <source>The footswitch&apos;s edge thread: %1
</source>
        <translation>Thread für die Flanke des Fußschalters: %1
</translation>
    </message>
</context>
<context>
    <name>Footswitch</name>
    <message>
        <source>&quot;%1&quot; is not a port number.</source>
        <translation>„%1“ ist keine Portnummer.</translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>%1

These serial ports exist. Choose the footswitch&apos;s port to use it as COM%2:</source>
        <translation>%1

Diese seriellen Schnittstellen gibt es. Wählen Sie die des Fußschalters, um sie als COM%2 zu verwenden:</translation>
    </message>
    <message>
        <source>COM%1: %2 went away (unplugged?) — the footswitch is off. Press OPEN when it is back.</source>
        <translation>COM%1: %2 ist verschwunden (ausgesteckt?) – der Fußschalter ist aus. Drücken Sie OPEN, sobald das Gerät wieder da ist.</translation>
    </message>
    <message>
        <source>Transmit time-out after %1 s: release the footswitch to transmit again.</source>
        <translation>Sendezeit nach %1 s abgelaufen: Fußschalter loslassen, um wieder zu senden.</translation>
    </message>
    <message>
        <source>The footswitch line is chattering: check the switch and cable. The rig was told receive, and the switch is ignored until it keeps still for a second.</source>
        <translation>Die Leitung des Fußschalters flattert: prüfen Sie Schalter und Kabel. Das Funkgerät wurde auf Empfang geschaltet, und der Schalter wird übergangen, bis er eine Sekunde lang ruhig bleibt.</translation>
    </message>
    <message>
        <source>The pedal %1 went away (unplugged?) — the footswitch is off. Press OPEN when it is back.</source>
        <translation>Das Pedal %1 ist verschwunden (ausgesteckt?) – der Fußschalter ist aus. Drücken Sie OPEN, sobald es wieder da ist.</translation>
    </message>
</context>
<context>
    <name>FootswitchSettings</name>
    <message>
        <source>Nothing was opened.</source>
        <translation>Es wurde nichts geöffnet.</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; in [Setup] of %3: %1 must be DSR, CTS, DCD or RI.</source>
        <translation>%1=&quot;%2&quot; in [Setup] von %3: %1 muss DSR, CTS, DCD oder RI sein.</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; in [Setup] of %3: %1 must be DTR or RTS.</source>
        <translation>%1=&quot;%2&quot; in [Setup] von %3: %1 muss DTR oder RTS sein.</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; in [Setup] of %3: %1 must be HIGH or LOW.</source>
        <translation>%1=&quot;%2&quot; in [Setup] von %3: %1 muss HIGH oder LOW sein.</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; in [Setup] of %3: %1 must be a whole number of seconds from 0 to %4 (0: no time-out).</source>
        <translation>%1=&quot;%2&quot; in [Setup] von %3: %1 muss eine ganze Zahl von Sekunden von 0 bis %4 sein (0: keine Zeitbegrenzung).</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; in [Setup] of %3: %1 must be the path of an input device, such as /dev/input/by-id/usb-...-event-kbd (empty: the footswitch on the serial port).</source>
        <translation>%1=&quot;%2&quot; in [Setup] von %3: %1 muss der Pfad eines Eingabegeräts sein, etwa /dev/input/by-id/usb-...-event-kbd (leer: der Fußschalter an der seriellen Schnittstelle).</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; in [Setup] of %3: %1 must be a key or button name such as KEY_B or BTN_0, or its number from 1 to %4.</source>
        <translation>%1=&quot;%2&quot; in [Setup] von %3: %1 muss der Name einer Taste wie KEY_B oder BTN_0 sein oder ihre Nummer von 1 bis %4.</translation>
    </message>
</context>
<context>
    <name>GuardClient</name>
    <message>
        <source>Descriptor %1 is not an open socket.</source>
        <translation>Deskriptor %1 ist kein offener Socket.</translation>
    </message>
    <message>
        <source>A command text for the automation link cannot hold a NUL character.</source>
        <translation>Ein Befehlstext für die Automatisierungsverbindung darf kein NUL-Zeichen enthalten.</translation>
    </message>
    <message>
        <source>The guard is not running.</source>
        <translation>Der Wächter läuft nicht.</translation>
    </message>
    <message>
        <source>A command text for the guard may be at most %1 bytes long.</source>
        <translation>Ein Befehlstext für den Wächter darf höchstens %1 Bytes lang sein.</translation>
    </message>
    <message>
        <source>The guard that unkeys the rig if Gorvik dies has ended; Gorvik carries on without it.</source>
        <translation>Der Wächter, der das Funkgerät auf Empfang schaltet, falls Gorvik abstürzt, hat sich beendet; Gorvik arbeitet ohne ihn weiter.</translation>
    </message>
    <message>
        <source>The guard that unkeys the rig if Gorvik dies has ended (%1); Gorvik carries on without it.</source>
        <translation>Der Wächter, der das Funkgerät auf Empfang schaltet, falls Gorvik abstürzt, hat sich beendet (%1); Gorvik arbeitet ohne ihn weiter.</translation>
    </message>
</context>
<context>
    <name>GuardProcess</name>
    <message>
        <source>The guard is already running.</source>
        <translation>Der Wächter läuft bereits.</translation>
    </message>
    <message>
        <source>Cannot start the guard %1: %2</source>
        <translation>Der Wächter %1 kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>it did not answer within %1 s</source>
        <translation>er hat nicht innerhalb von %1 s geantwortet</translation>
    </message>
    <message>
        <source>it ended at once</source>
        <translation>er hat sich sofort beendet</translation>
    </message>
    <message>
        <source>it ended at once (%1)</source>
        <translation>er hat sich sofort beendet (%1)</translation>
    </message>
    <message>
        <source>it is from another version of Gorvik</source>
        <translation>er stammt aus einer anderen Version von Gorvik</translation>
    </message>
    <message>
        <source>killed by signal %1 (%2)</source>
        <translation>durch Signal %1 (%2) beendet</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation>Exit-Status %1</translation>
    </message>
</context>
<context>
    <name>InputDeviceIdentities</name>
    <message>
        <source>%1 is not an input device.</source>
        <translation>%1 ist kein Eingabegerät.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>InputDeviceLine</name>
    <message>
        <source>%1 (%2) is held by another program, which takes all of its keys. Close that program, then press OPEN again.</source>
        <translation>%1 (%2) wird von einem anderen Programm belegt, das alle seine Tasten an sich nimmt. Schließen Sie dieses Programm und drücken Sie dann erneut OPEN.</translation>
    </message>
    <message>
        <source>%1 (%2) cannot be taken for Gorvik alone: %3.</source>
        <translation>%1 (%2) kann nicht für Gorvik allein belegt werden: %3.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>save the line
%1
as %2 (gorvik --udev-rule %3 prints it)</source>
        <translation>speichern Sie die Zeile
%1
als %2 (gorvik --udev-rule %3 gibt sie aus)</translation>
    </message>
    <message>
        <source>save the line that gorvik --udev-rule %1 prints as %2</source>
        <translation>speichern Sie die Zeile, die gorvik --udev-rule %1 ausgibt, als %2</translation>
    </message>
    <message>
        <source>No permission to read %1. Input devices belong to root and the group &quot;input&quot; unless a udev rule gives one to the user at the screen. Either:

- let your login read this device, and only this one: %2, then unplug the device and plug it in again; or

- join the group &quot;input&quot; (sudo adduser $USER input, then log out and in again). Note that this lets every program you run read every keyboard, passwords included.</source>
        <translation>Keine Berechtigung, %1 zu lesen. Eingabegeräte gehören root und der Gruppe „input“, sofern keine udev-Regel eines davon dem Benutzer am Bildschirm zugänglich macht. Entweder:

- erlauben Sie Ihrer Anmeldung, dieses Gerät zu lesen, und nur dieses: %2, dann stecken Sie das Gerät aus und wieder ein; oder

- treten Sie der Gruppe „input“ bei (sudo adduser $USER input, dann ab- und wieder anmelden). Bedenken Sie, dass dann jedes Programm, das Sie starten, jede Tastatur lesen kann, Passwörter eingeschlossen.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>It has no keys at all.</source>
        <translation>Es hat überhaupt keine Tasten.</translation>
    </message>
    <message>
        <source>Its keys: %1.</source>
        <translation>Seine Tasten: %1.</translation>
    </message>
    <message>
        <source>The pedal %1 is not open.</source>
        <translation>Das Pedal %1 ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>%1 is not an input device (%2). INPUTDEVICE in [Setup] of %3 must name one; gorvik --list-inputs lists them.</source>
        <translation>%1 ist kein Eingabegerät (%2). INPUTDEVICE in [Setup] von %3 muss eines nennen; gorvik --list-inputs listet sie auf.</translation>
    </message>
    <message>
        <source>%1 does not exist: is the pedal plugged in? gorvik --list-inputs lists the input devices; INPUTDEVICE in [Setup] of %2 names the one to use.</source>
        <translation>%1 gibt es nicht: Ist das Pedal eingesteckt? gorvik --list-inputs listet die Eingabegeräte auf; INPUTDEVICE in [Setup] von %2 nennt das zu verwendende.</translation>
    </message>
    <message>
        <source>%1 (%2) has no key %3. %4 Set INPUTKEY in [Setup] of %5 to the key your pedal sends; gorvik --list-inputs lists the keys of every input device.</source>
        <translation>%1 (%2) hat keine Taste %3. %4 Setzen Sie INPUTKEY in [Setup] von %5 auf die Taste, die Ihr Pedal sendet; gorvik --list-inputs listet die Tasten jedes Eingabegeräts auf.</translation>
    </message>
</context>
<context>
    <name>InputDeviceList</name>
    <message>
        <source>not an input device</source>
        <translation>kein Eingabegerät</translation>
    </message>
    <message>
        <source>no permission to read it (gorvik --udev-rule DEVICE prints the udev rule that allows it)</source>
        <translation>keine Berechtigung zum Lesen (gorvik --udev-rule DEVICE gibt die udev-Regel aus, die es erlaubt)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>No input devices found. A USB pedal shows up here once it is plugged in.
</source>
        <translation>Keine Eingabegeräte gefunden. Ein USB-Pedal erscheint hier, sobald es eingesteckt ist.
</translation>
    </message>
    <message>
        <source>Input devices found (none was grabbed):
</source>
        <translation>Gefundene Eingabegeräte (keines wurde belegt):
</translation>
    </message>
    <message>
        <source>  stable name:    %1
</source>
        <translation>  fester Name:        %1
</translation>
    </message>
    <message>
        <source>  name:           %1
</source>
        <translation>  Name:               %1
</translation>
    </message>
    <message>
        <source>  vendor:product: %1
</source>
        <translation>  Hersteller:Produkt: %1
</translation>
    </message>
    <message>
        <source>  keys:           %1
</source>
        <translation>  Tasten:             %1
</translation>
    </message>
    <message>
        <source>  cannot be read: %1
</source>
        <translation>  nicht lesbar:       %1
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
Um ein Pedal zu verwenden, schreiben Sie seinen festen Namen (sonst sein Gerät)
und eine seiner Tasten in [Setup] von GORVIK.ini, zum Beispiel:
  INPUTDEVICE=/dev/input/by-id/usb-Example_FootSwitch-event-kbd
  INPUTKEY=KEY_B
Ein Pedal, das viele Tasten nennt, sendet nur eine oder wenige davon;
evtest zeigt, welche.
</translation>
    </message>
</context>
<context>
    <name>Keyer</name>
    <message>
        <source>The rig server %1:%2 has stopped reading: %3 bytes are still waiting, so this command was not sent.</source>
        <translation>Der Rig-Server %1:%2 liest nicht mehr: %3 Bytes warten noch, deshalb wurde dieser Befehl nicht gesendet.</translation>
    </message>
    <message>
        <source>The TCP link to the rig server %1:%2 is not connected.</source>
        <translation>Die TCP-Verbindung zum Rig-Server %1:%2 besteht nicht.</translation>
    </message>
    <message>
        <source>The footswitch&apos;s transmit did not reach the rig: %1</source>
        <translation>Das Senden des Fußschalters hat das Funkgerät nicht erreicht: %1</translation>
    </message>
    <message>
        <source>The footswitch&apos;s receive did not reach the rig, which may still be transmitting: %1
Gorvik keeps trying to send receive.</source>
        <translation>Das Empfangen des Fußschalters hat das Funkgerät nicht erreicht, es sendet vielleicht noch: %1
Gorvik versucht weiter, auf Empfang zu schalten.</translation>
    </message>
    <message>
        <source>The connection to the rig server %1 was lost (%2). The rig may still be transmitting: Gorvik reconnects and sends receive first.</source>
        <translation>Die Verbindung zum Rig-Server %1 ist verloren (%2). Das Funkgerät sendet vielleicht noch: Gorvik verbindet sich neu und schaltet zuerst auf Empfang.</translation>
    </message>
    <message>
        <source>The connection to the rig server %1 was lost (%2). Gorvik reconnects.</source>
        <translation>Die Verbindung zum Rig-Server %1 ist verloren (%2). Gorvik verbindet sich neu.</translation>
    </message>
    <message>
        <source>The rig-control automation service was lost (%1). The rig may still be transmitting: Gorvik looks for the service again and sends receive first.</source>
        <translation>Der Automatisierungsdienst der Rig-Steuerung ist verloren (%1). Das Funkgerät sendet vielleicht noch: Gorvik sucht den Dienst erneut und schaltet zuerst auf Empfang.</translation>
    </message>
    <message>
        <source>The rig-control automation service was lost (%1). Gorvik looks for it again.</source>
        <translation>Der Automatisierungsdienst der Rig-Steuerung ist verloren (%1). Gorvik sucht ihn erneut.</translation>
    </message>
    <message>
        <source>the receive command did not leave within a second (%1 bytes still waiting).</source>
        <translation>der Empfangsbefehl ging nicht innerhalb einer Sekunde hinaus (%1 Bytes warten noch).</translation>
    </message>
</context>
<context>
    <name>PedalFinder</name>
    <message>
        <source>No input device was found in %1.</source>
        <translation>In %1 wurde kein Eingabegerät gefunden.</translation>
    </message>
    <message>
        <source>No input device with keys can be read: gorvik --list-inputs says why for each, and gorvik --udev-rule DEVICE prints the rule that lets you read one.</source>
        <translation>Kein Eingabegerät mit Tasten kann gelesen werden: gorvik --list-inputs nennt für jedes den Grund, und gorvik --udev-rule GERÄT gibt die Regel aus, mit der Sie eines lesen dürfen.</translation>
    </message>
    <message>
        <source>%1 went away (unplugged?).</source>
        <translation>%1 ist verschwunden (ausgesteckt?).</translation>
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
        <translation>COM%1: %2 (nicht gefunden)</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <source>serial number %1</source>
        <translation>Seriennummer %1</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>keine Beschreibung</translation>
    </message>
    <message>
        <source>No serial ports found. A USB serial adapter shows up here once it is plugged in.
</source>
        <translation>Keine seriellen Schnittstellen gefunden. Ein USB-Seriell-Adapter erscheint hier, sobald er eingesteckt ist.
</translation>
    </message>
    <message>
        <source>Serial ports found (none was opened):
</source>
        <translation>Gefundene serielle Schnittstellen (keine wurde geöffnet):
</translation>
    </message>
    <message>
        <source>  stable name:  %1
</source>
        <translation>  fester Name:    %1
</translation>
    </message>
    <message>
        <source>  description:  %1
</source>
        <translation>  Beschreibung:   %1
</translation>
    </message>
    <message>
        <source>  [Ports] line: %1  (already there: port number %2)
</source>
        <translation>  [Ports]-Zeile:  %1  (schon vorhanden: Portnummer %2)
</translation>
    </message>
    <message>
        <source>  [Ports] line: none needed, it is port number %1 by default
</source>
        <translation>  [Ports]-Zeile:  nicht nötig, sie hat von sich aus die Portnummer %1
</translation>
    </message>
    <message>
        <source>  [Ports] line: %1  (suggested)
</source>
        <translation>  [Ports]-Zeile:  %1  (Vorschlag)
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
Für eine Schnittstelle fügen Sie ihre Zeile in den Abschnitt [Ports] von
  %1
ein und tippen ihre Nummer in das Feld „COM-Port (1-32)“. Vorgeschlagen wird die
kleinste Nummer, die [Ports] noch nicht verwendet und die keine aufgelistete
/dev/ttyS-Schnittstelle von sich aus hat; jede andere freie Nummer geht ebenso.
Die Zeile nutzt den festen Namen, wo es einen gibt, damit die Nummer bei ihrem
Adapter bleibt, in welcher Reihenfolge die Adapter auch eingesteckt werden.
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
        <translation>Lizenz GPLv3+: GNU GPL Version 3 oder neuer &lt;https://gnu.org/licenses/gpl.html&gt;.
Dies ist freie Software: Sie dürfen sie ändern und weitergeben.
Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.
</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>Setup…</source>
        <translation>Einrichtung…</translation>
    </message>
</context>
<context>
    <name>RealtimeScheduling</name>
    <message>
        <source>real-time, round-robin at priority %1 (RLIMIT_RTPRIO allows it)</source>
        <translation>Echtzeit, Round-Robin mit Priorität %1 (RLIMIT_RTPRIO erlaubt es)</translation>
    </message>
    <message>
        <source>real-time, round-robin at priority %1 (granted by RealtimeKit)</source>
        <translation>Echtzeit, Round-Robin mit Priorität %1 (von RealtimeKit gewährt)</translation>
    </message>
    <message>
        <source>normal priority (neither RLIMIT_RTPRIO nor RealtimeKit allows real-time)</source>
        <translation>normale Priorität (weder RLIMIT_RTPRIO noch RealtimeKit erlaubt Echtzeit)</translation>
    </message>
</context>
<context>
    <name>RigPresets</name>
    <message>
        <source>Hamlib rigctld, any rig it knows</source>
        <translation>Hamlib rigctld, jedes Funkgerät, das es kennt</translation>
    </message>
    <message>
        <source>Kenwood, Elecraft (CAT) through a bridge</source>
        <translation>Kenwood, Elecraft (CAT) über eine Brücke</translation>
    </message>
    <message>
        <source>Yaesu, newer CAT commands, through a bridge</source>
        <translation>Yaesu, neuere CAT-Befehle, über eine Brücke</translation>
    </message>
    <message>
        <source>Icom (CI-V) through a bridge</source>
        <translation>Icom (CI-V) über eine Brücke</translation>
    </message>
    <message>
        <source>Corvane&apos;s automation service</source>
        <translation>Der Automatisierungsdienst von Corvane</translation>
    </message>
</context>
<context>
    <name>RigTest</name>
    <message>
        <source>Give the server&apos;s address and a port number from 1 to 65535.</source>
        <translation>Geben Sie die Adresse des Servers und eine Portnummer von 1 bis 65535 an.</translation>
    </message>
    <message>
        <source>Connecting to %1:%2…</source>
        <translation>Verbinde mit %1:%2…</translation>
    </message>
    <message>
        <source>Transmitting: the transmit text went out.</source>
        <translation>Sendet: Der Sendetext ist hinausgegangen.</translation>
    </message>
    <message>
        <source>Nothing answered at %1:%2. Is the server or bridge running there?</source>
        <translation>Unter %1:%2 hat nichts geantwortet. Läuft dort der Server oder die Brücke?</translation>
    </message>
    <message>
        <source>Keyed for %1 s, then unkeyed.</source>
        <translation>%1 s getastet, dann wieder auf Empfang.</translation>
    </message>
    <message>
        <source>The server answered nothing (a bridge passes on only what the rig says; many rigs say nothing to these commands).</source>
        <translation>Der Server hat nichts geantwortet (eine Brücke gibt nur weiter, was das Funkgerät sagt; viele Geräte sagen zu diesen Befehlen nichts).</translation>
    </message>
    <message>
        <source>The server answered: %1</source>
        <translation>Der Server hat geantwortet: %1</translation>
    </message>
    <message>
        <source>The connection to %1:%2 failed: %3.</source>
        <translation>Die Verbindung zu %1:%2 ist gescheitert: %3.</translation>
    </message>
    <message>
        <source>The rig may still be transmitting: check it now.</source>
        <translation>Das Funkgerät sendet womöglich noch: Prüfen Sie es jetzt.</translation>
    </message>
    <message>
        <source>Calling the automation service…</source>
        <translation>Rufe den Automatisierungsdienst auf…</translation>
    </message>
    <message>
        <source>Transmitting: the automation service took the transmit call.</source>
        <translation>Sendet: Der Automatisierungsdienst hat den Sendeaufruf angenommen.</translation>
    </message>
    <message>
        <source>Keyed for %1 s, then unkeyed. The automation service took both calls.</source>
        <translation>%1 s getastet, dann wieder auf Empfang. Der Automatisierungsdienst hat beide Aufrufe angenommen.</translation>
    </message>
    <message>
        <source>The transmit call got no answer (%1); receive follows.</source>
        <translation>Der Sendeaufruf blieb ohne Antwort (%1); Empfang folgt.</translation>
    </message>
    <message>
        <source>The receive call failed: %1 The rig may still be transmitting: check it now.</source>
        <translation>Der Empfangsaufruf ist gescheitert: %1 Das Funkgerät sendet womöglich noch: Prüfen Sie es jetzt.</translation>
    </message>
</context>
<context>
    <name>RunningInstance</name>
    <message>
        <source>no answer within %1 s</source>
        <translation>keine Antwort innerhalb von %1 s</translation>
    </message>
</context>
<context>
    <name>SerialPortLine</name>
    <message>
        <source>COM%1: %2 does not let the program set its DTR and RTS lines (%3), so the footswitch cannot be read.</source>
        <translation>COM%1: %2 lässt das Programm seine Leitungen DTR und RTS nicht setzen (%3), deshalb kann der Fußschalter nicht gelesen werden.</translation>
    </message>
    <message>
        <source>COM%1: %2 is in use by another program. Close that program, then press OPEN again.</source>
        <translation>COM%1: %2 wird von einem anderen Programm benutzt. Schließen Sie dieses Programm und drücken Sie dann erneut OPEN.</translation>
    </message>
    <message>
        <source>COM%1: no permission to open %2. Add your user to the dialout group (sudo adduser $USER dialout), then log in again.</source>
        <translation>COM%1: keine Berechtigung, %2 zu öffnen. Fügen Sie Ihren Benutzer der Gruppe dialout hinzu (sudo adduser $USER dialout) und melden Sie sich dann neu an.</translation>
    </message>
    <message>
        <source>COM%1: %2 does not exist.</source>
        <translation>COM%1: %2 gibt es nicht.</translation>
    </message>
    <message>
        <source>COM%1: %2 cannot be opened: %3.</source>
        <translation>COM%1: %2 kann nicht geöffnet werden: %3.</translation>
    </message>
    <message>
        <source>The footswitch&apos;s port is closed.</source>
        <translation>Der Port des Fußschalters ist geschlossen.</translation>
    </message>
    <message>
        <source>%1 does not let the program set its DTR and RTS lines (%2).</source>
        <translation>%1 lässt das Programm seine Leitungen DTR und RTS nicht setzen (%2).</translation>
    </message>
    <message>
        <source>COM%1: %2 does not exist. Check the port number, or name the device for it in %3 ([Ports] COM%1=/dev/ttyUSB0).</source>
        <translation>COM%1: %2 gibt es nicht. Prüfen Sie die Portnummer oder nennen Sie das Gerät dafür in %3 ([Ports] COM%1=/dev/ttyUSB0).</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Could not write %1: the file or its folder cannot be written.</source>
        <translation>%1 konnte nicht geschrieben werden: Die Datei oder ihr Ordner ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Could not read %1, so it was not written.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden, deshalb wurde sie nicht geschrieben.</translation>
    </message>
    <message>
        <source>Could not keep a copy of the unreadable %1, so it was not written.</source>
        <translation>Von der unlesbaren Datei %1 konnte keine Kopie angelegt werden, deshalb wurde sie nicht geschrieben.</translation>
    </message>
    <message>
        <source>%1 changed while it was written and could not be read cleanly; some of its lines may be lost.</source>
        <translation>Die Datei %1 hat sich beim Schreiben geändert und konnte nicht sauber gelesen werden; einige ihrer Zeilen sind womöglich verloren.</translation>
    </message>
    <message>
        <source>%1 changed while it was written and is no text now, so it was not written.</source>
        <translation>%1 hat sich beim Schreiben geändert und ist jetzt kein Text mehr, daher wurde sie nicht geschrieben.</translation>
    </message>
    <message>
        <source>%1 kept changing while it was written, so it was not written.</source>
        <translation>%1 hat sich beim Schreiben immer wieder geändert, daher wurde sie nicht geschrieben.</translation>
    </message>
</context>
<context>
    <name>SetupDialog</name>
    <message>
        <source>Gorvik setup</source>
        <translation>Gorvik-Einrichtung</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Fußschalter</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>&amp;Input line:</source>
        <translation>&amp;Eingangsleitung:</translation>
    </message>
    <message>
        <source>&amp;Source line:</source>
        <translation>&amp;Speiseleitung:</translation>
    </message>
    <message>
        <source>&amp;Active level:</source>
        <translation>&amp;Aktiver Pegel:</translation>
    </message>
    <message>
        <source>Transmit &amp;time-out:</source>
        <translation>Sende-&amp;Zeitlimit:</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>Losgelassen</translation>
    </message>
    <message>
        <source>Find my wiring</source>
        <translation>Verdrahtung finden</translation>
    </message>
    <message>
        <source>&amp;Detect</source>
        <translation>&amp;Erkennen</translation>
    </message>
    <message>
        <source>Rig</source>
        <translation>Funkgerät</translation>
    </message>
    <message>
        <source>&amp;Rig or server:</source>
        <translation>&amp;Funkgerät oder Server:</translation>
    </message>
    <message>
        <source>CI-V a&amp;ddress (hex):</source>
        <translation>CI-V-A&amp;dresse (hex):</translation>
    </message>
    <message>
        <source>&amp;Link:</source>
        <translation>&amp;Verbindung:</translation>
    </message>
    <message>
        <source>Server &amp;address:</source>
        <translation>Server-&amp;Adresse:</translation>
    </message>
    <message>
        <source>Server p&amp;ort:</source>
        <translation>Server-P&amp;ort:</translation>
    </message>
    <message>
        <source>T&amp;X text:</source>
        <translation>T&amp;X-Text:</translation>
    </message>
    <message>
        <source>R&amp;X text:</source>
        <translation>R&amp;X-Text:</translation>
    </message>
    <message>
        <source>Use the automation service&apos;s &amp;PTT call</source>
        <translation>Den &amp;PTT-Aufruf des Automatisierungsdienstes verwenden</translation>
    </message>
    <message>
        <source>&lt;b&gt;Test keys the rig: it transmits for one second.&lt;/b&gt; Connect an antenna or a dummy load and choose a free frequency first.</source>
        <translation>&lt;b&gt;Test tastet das Funkgerät: Es sendet eine Sekunde lang.&lt;/b&gt; Schließen Sie zuerst eine Antenne oder einen Dummy-Load an und wählen Sie eine freie Frequenz.</translation>
    </message>
    <message>
        <source>&amp;Test (transmits for 1 s)</source>
        <translation>&amp;Test (sendet 1 s lang)</translation>
    </message>
    <message>
        <source>Footswitch position</source>
        <translation>Stellung des Fußschalters</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Testergebnis</translation>
    </message>
    <message>
        <source>What the detection saw</source>
        <translation>Was die Erkennung gesehen hat</translation>
    </message>
    <message>
        <source>Raises DTR and lowers RTS, then the other way round, and reads DSR, CTS, DCD and RI each way.</source>
        <translation>Setzt DTR und nimmt RTS zurück, dann umgekehrt, und liest jedes Mal DSR, CTS, DCD und RI.</translation>
    </message>
    <message>
        <source>HIGH: the line raised means pressed</source>
        <translation>HIGH: Leitung gesetzt heißt gedrückt</translation>
    </message>
    <message>
        <source>LOW: the line lowered means pressed</source>
        <translation>LOW: Leitung zurückgenommen heißt gedrückt</translation>
    </message>
    <message>
        <source>No serial port was found. Plug the adapter in, then open the setup again.</source>
        <translation>Es wurde keine serielle Schnittstelle gefunden. Stecken Sie den Adapter ein und öffnen Sie die Einrichtung erneut.</translation>
    </message>
    <message>
        <source>Reading COM%1 through the open footswitch: nothing is keyed while the setup is open.</source>
        <translation>COM%1 wird über den geöffneten Fußschalter gelesen: Solange die Einrichtung offen ist, wird nichts getastet.</translation>
    </message>
    <message>
        <source>Reading COM%1 (%2). Press the switch: the light follows it; nothing is keyed.</source>
        <translation>COM%1 (%2) wird gelesen. Drücken Sie den Schalter: Die Anzeige folgt ihm; nichts wird getastet.</translation>
    </message>
    <message>
        <source>No port</source>
        <translation>Kein Port</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Gedrückt</translation>
    </message>
    <message>
        <source>The port is not open, so nothing can be read: %1</source>
        <translation>Der Port ist nicht offen, also lässt sich nichts lesen: %1</translation>
    </message>
    <message>
        <source>The lines could not be read: %1</source>
        <translation>Die Leitungen ließen sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>Step 2 of 2: release the switch, then press Detect again.</source>
        <translation>Schritt 2 von 2: Lassen Sie den Schalter los und drücken Sie erneut „Erkennen“.</translation>
    </message>
    <message>
        <source>Step 1 of 2: hold the switch down, then press Detect.</source>
        <translation>Schritt 1 von 2: Halten Sie den Schalter gedrückt und drücken Sie „Erkennen“.</translation>
    </message>
    <message>
        <source>Other (the texts below)</source>
        <translation>Andere (die Texte unten)</translation>
    </message>
    <message>
        <source>Automation service (OLE, Corvane)</source>
        <translation>Automatisierungsdienst (OLE, Corvane)</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no CI-V address: two hex digits from 01 to DF, as the rig&apos;s menu shows it (94 for an IC-7300, A4 for an IC-705).</source>
        <translation>„%1“ ist keine CI-V-Adresse: zwei Hexziffern von 01 bis DF, wie das Menü des Funkgeräts sie zeigt (94 bei einem IC-7300, A4 bei einem IC-705).</translation>
    </message>
    <message>
        <source>OPEN is pressed: clear it in the main window to change the link or to test it (the test uses a connection of its own).</source>
        <translation>OPEN ist gedrückt: Lösen Sie es im Hauptfenster, um die Verbindung zu ändern oder zu testen (der Test verwendet eine eigene Verbindung).</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>Die Einstellungen wurden nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>&amp;Footswitch:</source>
        <translation>&amp;Fußschalter:</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>Pedal (USB or other input device)</source>
        <translation>Pedal (USB oder anderes Eingabegerät)</translation>
    </message>
    <message>
        <source>Reading the pedal %1, key %2, through the open footswitch: nothing is keyed while the setup is open. Clear OPEN to take another pedal or key.</source>
        <translation>Das Pedal %1, Taste %2, wird über den geöffneten Fußschalter gelesen: Solange die Einrichtung offen ist, wird nichts getastet. Lösen Sie OPEN, um ein anderes Pedal oder eine andere Taste zu wählen.</translation>
    </message>
    <message>
        <source>Pedal: %1 (%2), key %3. The light follows it; nothing is keyed. Choose &quot;Pedal&quot; again to take another key.</source>
        <translation>Pedal: %1 (%2), Taste %3. Die Anzeige folgt ihr; nichts wird getastet. Wählen Sie erneut „Pedal“, um eine andere Taste zu übernehmen.</translation>
    </message>
    <message>
        <source>Press your pedal now</source>
        <translation>Jetzt Pedal drücken</translation>
    </message>
    <message>
        <source>Press your pedal first: Gorvik takes the device and the key that moved.</source>
        <translation>Drücken Sie zuerst Ihr Pedal: Gorvik übernimmt das Gerät und die Taste, die sich bewegt haben.</translation>
    </message>
    <message>
        <source>Press your pedal now: the first key pressed on any input device Gorvik can read is taken. None is taken from other programs; nothing is keyed. Input devices watched: %1.</source>
        <translation>Drücken Sie jetzt Ihr Pedal: Die erste Taste, die auf einem Eingabegerät gedrückt wird, das Gorvik lesen kann, wird übernommen. Keines wird anderen Programmen weggenommen; nichts wird getastet. Beobachtete Eingabegeräte: %1.</translation>
    </message>
    <message>
        <source>Press your pedal now: the first key pressed on any input device Gorvik can read is taken. None is taken from other programs; nothing is keyed. Input devices watched: %1. Set now: %2, key %3.</source>
        <translation>Drücken Sie jetzt Ihr Pedal: Die erste Taste, die auf einem Eingabegerät gedrückt wird, das Gorvik lesen kann, wird übernommen. Keines wird anderen Programmen weggenommen; nichts wird getastet. Beobachtete Eingabegeräte: %1. Jetzt eingestellt: %2, Taste %3.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>OLE Link - PORT %1: OPEN</source>
        <translation>OLE-Verbindung - PORT %1: OFFEN</translation>
    </message>
    <message>
        <source>OLE Link - PORT%1: CLOSED</source>
        <translation>OLE-Verbindung - PORT%1: GESCHLOSSEN</translation>
    </message>
    <message>
        <source>TCP: %1 Port %2 - PORT %3: OPEN</source>
        <translation>TCP: %1 Port %2 - PORT %3: OFFEN</translation>
    </message>
    <message>
        <source>TCP: %1 Port %2 - PORT%3: CLOSED</source>
        <translation>TCP: %1 Port %2 - PORT%3: GESCHLOSSEN</translation>
    </message>
    <message>
        <source>TCP Disconnected - PORT %1: OPEN</source>
        <translation>TCP getrennt - PORT %1: OFFEN</translation>
    </message>
    <message>
        <source>TCP Disconnected - PORT%1: CLOSED</source>
        <translation>TCP getrennt - PORT%1: GESCHLOSSEN</translation>
    </message>
    <message>
        <source>OLE Link - PEDAL %1: OPEN</source>
        <translation>OLE-Verbindung - PEDAL %1: OFFEN</translation>
    </message>
    <message>
        <source>OLE Link - PEDAL %1: CLOSED</source>
        <translation>OLE-Verbindung - PEDAL %1: GESCHLOSSEN</translation>
    </message>
    <message>
        <source>TCP: %1 Port %2 - PEDAL %3: OPEN</source>
        <translation>TCP: %1 Port %2 - PEDAL %3: OFFEN</translation>
    </message>
    <message>
        <source>TCP: %1 Port %2 - PEDAL %3: CLOSED</source>
        <translation>TCP: %1 Port %2 - PEDAL %3: GESCHLOSSEN</translation>
    </message>
    <message>
        <source>TCP Disconnected - PEDAL %1: OPEN</source>
        <translation>TCP getrennt - PEDAL %1: OFFEN</translation>
    </message>
    <message>
        <source>TCP Disconnected - PEDAL %1: CLOSED</source>
        <translation>TCP getrennt - PEDAL %1: GESCHLOSSEN</translation>
    </message>
</context>
<context>
    <name>StatusView</name>
    <message>
        <source>Port closed</source>
        <translation>Port geschlossen</translation>
    </message>
    <message>
        <source>Manual PTT holds the footswitch</source>
        <translation>Manuelles PTT übergeht den Fußschalter</translation>
    </message>
    <message>
        <source>Port open</source>
        <translation>Port offen</translation>
    </message>
</context>
<context>
    <name>SwitchProbe</name>
    <message>
        <source>The footswitch&apos;s port closed.</source>
        <translation>Der Port des Fußschalters wurde geschlossen.</translation>
    </message>
    <message>
        <source>%1 went away (unplugged?).</source>
        <translation>%1 ist verschwunden (ausgesteckt?).</translation>
    </message>
</context>
<context>
    <name>TcpConnector</name>
    <message>
        <source>TCP Port not defined</source>
        <translation>TCP-Port nicht angegeben</translation>
    </message>
    <message>
        <source>TCP ERROR - HOST = %1 PORT = %2</source>
        <translation>TCP-FEHLER - HOST = %1 PORT = %2</translation>
    </message>
    <message>
        <source>The rig server %1:%2 did not answer.</source>
        <translation>Der Rig-Server %1:%2 hat nicht geantwortet.</translation>
    </message>
</context>
<context>
    <name>TcpKeepAlive</name>
    <message>
        <source>Cannot set %1 on the TCP link: %2</source>
        <translation>%1 kann für die TCP-Verbindung nicht gesetzt werden: %2</translation>
    </message>
</context>
<context>
    <name>TcpLink</name>
    <message>
        <source>&quot;%1&quot; is not a TCP port number.</source>
        <translation>„%1“ ist keine TCP-Portnummer.</translation>
    </message>
</context>
<context>
    <name>UdevRule</name>
    <message>
        <source># Lets the user at the screen read %1 (%2) for Gorvik.
# Save this as %3, then unplug the device and plug it in again.
</source>
        <translation># Erlaubt dem Benutzer am Bildschirm, %1 (%2) für Gorvik zu lesen.
# Als %3 speichern, dann das Gerät aus- und wieder einstecken.
</translation>
    </message>
</context>
<context>
    <name>WiringDetector</name>
    <message>
        <source>follows DTR</source>
        <translation>folgt DTR</translation>
    </message>
    <message>
        <source>follows RTS</source>
        <translation>folgt RTS</translation>
    </message>
    <message>
        <source>stays high</source>
        <translation>bleibt hoch</translation>
    </message>
    <message>
        <source>stays low</source>
        <translation>bleibt niedrig</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Input line %1, source line %2, active %3.</source>
        <translation>Eingangsleitung %1, Quellleitung %2, aktiv %3.</translation>
    </message>
    <message>
        <source>low</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>No line followed the switch: DSR, CTS, DCD and RI read the same with the switch held and released. Check that the switch is wired to this port, and hold it down for the first reading.</source>
        <translation>Keine Leitung folgte dem Schalter: DSR, CTS, DCD und RI lesen sich gedrückt und losgelassen gleich. Prüfen Sie, ob der Schalter an diese Schnittstelle angeschlossen ist, und halten Sie ihn bei der ersten Messung gedrückt.</translation>
    </message>
    <message>
        <source>%1 all followed the switch: it seems to join several inputs. Wire it to one input only.</source>
        <translation>%1 folgten alle dem Schalter: er scheint mehrere Eingänge zu verbinden. Schließen Sie ihn an nur einen Eingang an.</translation>
    </message>
    <message>
        <source>%1 %2 while the switch is held and %3 when it is released.</source>
        <translation>%1 %2, solange der Schalter gedrückt ist, und %3, wenn er losgelassen ist.</translation>
    </message>
    <message>
        <source>It follows the switch one way only: the 10 kΩ resistor that joins %1 to %2 seems to be missing.</source>
        <translation>Sie folgt dem Schalter nur in eine Richtung: der 10-kΩ-Widerstand, der %1 mit %2 verbindet, scheint zu fehlen.</translation>
    </message>
</context>
<context>
    <name>WiringInformation</name>
    <message>
        <source>FOOTSWITCH (PTT) by Mordane</source>
        <translation>FUSSSCHALTER (PTT) von Mordane</translation>
    </message>
    <message>
        <source>RS232 WIRING:</source>
        <translation>RS232-VERDRAHTUNG:</translation>
    </message>
    <message>
        <source>- R10K between (7)RTS, (6)DSR</source>
        <translation>- R10K zwischen (7)RTS, (6)DSR</translation>
    </message>
    <message>
        <source>- PTT between (6)DSR, (4)DTR</source>
        <translation>- PTT zwischen (6)DSR, (4)DTR</translation>
    </message>
    <message>
        <source>Select a valid com port (1-32)</source>
        <translation>Einen gültigen COM-Port wählen (1-32)</translation>
    </message>
    <message>
        <source>TRANSCEIVER:</source>
        <translation>TRANSCEIVER:</translation>
    </message>
    <message>
        <source>- OLE: Via Corvane (any rig)</source>
        <translation>- OLE: über Corvane (jedes Funkgerät)</translation>
    </message>
    <message>
        <source>- TCP: Select IP and Port</source>
        <translation>- TCP: IP und Port wählen</translation>
    </message>
    <message>
        <source>MACROS (defaults):</source>
        <translation>MAKROS (Vorgaben):</translation>
    </message>
    <message>
        <source>- TX; TX Mode</source>
        <translation>- TX; Sendebetrieb</translation>
    </message>
    <message>
        <source>Click OPEN</source>
        <translation>OPEN anklicken</translation>
    </message>
    <message>
        <source>Option: Check AUTO (opens at startup)</source>
        <translation>Option: AUTO ankreuzen (öffnet beim Start)</translation>
    </message>
    <message>
        <source>Clicking PTT disables the footswitch</source>
        <translation>Ein Klick auf PTT schaltet den Fußschalter ab</translation>
    </message>
</context>
<context>
    <name>frmGORVIK</name>
    <message>
        <source>Keep the window on top</source>
        <translation>Fenster im Vordergrund halten</translation>
    </message>
    <message>
        <source>Keep Gorvik above the other windows</source>
        <translation>Gorvik über den anderen Fenstern halten</translation>
    </message>
    <message>
        <source>TOP</source>
        <extracomment>A label of the window&apos;s own, which the messages and the manual name: kept as it is in every language.</extracomment>
        <translation>TOP</translation>
    </message>
    <message>
        <source>On Top</source>
        <translation>Im Vordergrund</translation>
    </message>
    <message>
        <source>Manual PTT</source>
        <translation>Manuelles PTT</translation>
    </message>
    <message>
        <source>Switch the rig between transmit and receive by hand; Enter does the same</source>
        <translation>Das Funkgerät von Hand zwischen Senden und Empfang umschalten; die Eingabetaste tut dasselbe</translation>
    </message>
    <message>
        <source>PTT</source>
        <extracomment>A label of the window&apos;s own, which the messages and the manual name: kept as it is in every language.</extracomment>
        <translation>PTT</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help on the footswitch and its wiring</source>
        <translation>Hilfe zum Fußschalter und seiner Verdrahtung</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Exit Gorvik; a keyed rig is told to receive first</source>
        <translation>Gorvik beenden; ein sendendes Funkgerät wird zuerst auf Empfang geschaltet</translation>
    </message>
    <message>
        <source>Exit Gorvik</source>
        <translation>Gorvik beenden</translation>
    </message>
    <message>
        <source>Open the footswitch port and link</source>
        <translation>Port des Fußschalters und Verbindung öffnen</translation>
    </message>
    <message>
        <source>Open the footswitch&apos;s com port and the link to the rig</source>
        <translation>Den COM-Port des Fußschalters und die Verbindung zum Funkgerät öffnen</translation>
    </message>
    <message>
        <source>OPEN</source>
        <extracomment>A label of the window&apos;s own, which the messages and the manual name: kept as it is in every language.</extracomment>
        <translation>OPEN</translation>
    </message>
    <message>
        <source>Open com port and TCP PORT</source>
        <translation>COM-Port und TCP-Port öffnen</translation>
    </message>
    <message>
        <source>Open the port at start</source>
        <translation>Port beim Start öffnen</translation>
    </message>
    <message>
        <source>Open the footswitch port and the link when Gorvik starts</source>
        <translation>Port des Fußschalters und Verbindung beim Start von Gorvik öffnen</translation>
    </message>
    <message>
        <source>AUTO</source>
        <extracomment>A label of the window&apos;s own, which the messages and the manual name: kept as it is in every language.</extracomment>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>Open Auto at Startup</source>
        <translation>Beim Start automatisch öffnen</translation>
    </message>
    <message>
        <source>RX/TX Commands</source>
        <translation>RX/TX-Befehle</translation>
    </message>
    <message>
        <source>Use the automation PTT command</source>
        <translation>PTT-Befehl der Automatisierung verwenden</translation>
    </message>
    <message>
        <source>Key any rig with Corvane&apos;s PTT command instead of the command texts (OLE link only)</source>
        <translation>Jedes Funkgerät mit dem PTT-Befehl von Corvane tasten statt mit den Befehlstexten (nur OLE-Verbindung)</translation>
    </message>
    <message>
        <source>AUTO Command for any rig (OLE only)</source>
        <translation>AUTO-Befehl für jedes Funkgerät (nur OLE)</translation>
    </message>
    <message>
        <source>Receive command text</source>
        <translation>Befehlstext für Empfang</translation>
    </message>
    <message>
        <source>Sent to the rig to receive</source>
        <translation>Wird zum Empfangen an das Funkgerät gesendet</translation>
    </message>
    <message>
        <source>Macro for RX</source>
        <translation>Makro für RX</translation>
    </message>
    <message>
        <source>Transmit command text</source>
        <translation>Befehlstext für Senden</translation>
    </message>
    <message>
        <source>Sent to the rig to transmit</source>
        <translation>Wird zum Senden an das Funkgerät gesendet</translation>
    </message>
    <message>
        <source>Macro for TX</source>
        <translation>Makro für TX</translation>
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
        <translation>COM-Port (Fußschalter)</translation>
    </message>
    <message>
        <source>Footswitch serial port number</source>
        <translation>Nummer der seriellen Schnittstelle des Fußschalters</translation>
    </message>
    <message>
        <source>Com port number of the footswitch, 1 to 32</source>
        <translation>COM-Portnummer des Fußschalters, 1 bis 32</translation>
    </message>
    <message>
        <source>Comm Port (1-32)</source>
        <translation>COM-Port (1-32)</translation>
    </message>
    <message>
        <source>Com Port (1-32)</source>
        <translation>COM-Port (1-32)</translation>
    </message>
    <message>
        <source>Transceiver</source>
        <translation>Transceiver</translation>
    </message>
    <message>
        <source>TCP link</source>
        <translation>TCP-Verbindung</translation>
    </message>
    <message>
        <source>Key the rig through a rig server over TCP</source>
        <translation>Das Funkgerät über einen Rig-Server per TCP tasten</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>TCP mode</source>
        <translation>TCP-Betrieb</translation>
    </message>
    <message>
        <source>Rig server TCP port</source>
        <translation>TCP-Port des Rig-Servers</translation>
    </message>
    <message>
        <source>TCP port number of the rig server, for the TCP link</source>
        <translation>TCP-Portnummer des Rig-Servers, für die TCP-Verbindung</translation>
    </message>
    <message>
        <source>Port (Transceiver)</source>
        <translation>Port (Transceiver)</translation>
    </message>
    <message>
        <source>Rig server address</source>
        <translation>Adresse des Rig-Servers</translation>
    </message>
    <message>
        <source>IP address or host name of the rig server, for the TCP link</source>
        <translation>IP-Adresse oder Hostname des Rig-Servers, für die TCP-Verbindung</translation>
    </message>
    <message>
        <source>IP (Transceiver)</source>
        <translation>IP (Transceiver)</translation>
    </message>
    <message>
        <source>OLE link (Corvane)</source>
        <translation>OLE-Verbindung (Corvane)</translation>
    </message>
    <message>
        <source>Key the rig through Corvane, which must be running</source>
        <translation>Das Funkgerät über Corvane tasten, das laufen muss</translation>
    </message>
    <message>
        <source>OLE (Corvane)</source>
        <translation>OLE (Corvane)</translation>
    </message>
    <message>
        <source>OLE Mode (Corvane running)</source>
        <translation>OLE-Betrieb (Corvane läuft)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port closed</source>
        <translation>Port geschlossen</translation>
    </message>
    <message>
        <source>Footswitch port indicator</source>
        <translation>Anzeige des Fußschalter-Ports</translation>
    </message>
    <message>
        <source>Link and port status</source>
        <translation>Zustand von Verbindung und Port</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Empfang</translation>
    </message>
    <message>
        <source>PTT indicator</source>
        <translation>PTT-Anzeige</translation>
    </message>
    <message>
        <source>Transmitting</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Receive not delivered</source>
        <translation>Empfang nicht zugestellt</translation>
    </message>
    <message>
        <source>%1

Gorvik runs without it: should Gorvik itself end abruptly while the rig is keyed, nothing will unkey the rig.</source>
        <translation>%1

Gorvik arbeitet ohne ihn weiter: endet Gorvik selbst abrupt, während das Funkgerät sendet, schaltet nichts das Funkgerät auf Empfang.</translation>
    </message>
    <message>
        <source>Setup…</source>
        <translation>Einrichtung…</translation>
    </message>
</context>
<context>
    <name>frmPTTTCPConnect</name>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>IP Port</source>
        <translation>IP-Port</translation>
    </message>
    <message>
        <source>Rig server address</source>
        <translation>Adresse des Rig-Servers</translation>
    </message>
    <message>
        <source>The address that did not answer; correct it and choose OK to try again</source>
        <translation>Die Adresse, die nicht geantwortet hat; korrigieren Sie sie und wählen Sie OK für einen neuen Versuch</translation>
    </message>
    <message>
        <source>Rig server TCP port</source>
        <translation>TCP-Port des Rig-Servers</translation>
    </message>
    <message>
        <source>The TCP port that did not answer; correct it and choose OK to try again</source>
        <translation>Der TCP-Port, der nicht geantwortet hat; korrigieren Sie ihn und wählen Sie OK für einen neuen Versuch</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Try to connect again, to the address in the fields</source>
        <translation>Erneut verbinden, mit der Adresse in den Feldern</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Give up connecting</source>
        <translation>Verbindungsversuch aufgeben</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Unable to connect %1:%2
Make sure of your settings and click OK to resume or Cancel to abort</source>
        <translation>Keine Verbindung zu %1:%2
Prüfen Sie die Einstellungen; OK versucht es erneut, Abbrechen gibt auf</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Gorvik is already running but does not answer (%1). Close that copy, or end it if it hangs, then start Gorvik again.</source>
        <translation>Gorvik läuft bereits, antwortet aber nicht (%1). Schließen Sie diese Kopie oder beenden Sie sie, falls sie hängt, und starten Sie Gorvik dann erneut.</translation>
    </message>
</context>
</TS>
