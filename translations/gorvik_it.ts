<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AsyncAutomationLink</name>
    <message>
        <source>A command text for the automation link cannot hold a NUL character.</source>
        <translation>Un testo di comando per il collegamento di automazione non può contenere il carattere NUL.</translation>
    </message>
    <message>
        <source>The rig-control automation service (%1) did not answer within %2 ms.</source>
        <translation>Il servizio di automazione del controllo dell&apos;apparato (%1) non ha risposto entro %2 ms.</translation>
    </message>
    <message>
        <source>The automation service gave no rig command object.</source>
        <translation>Il servizio di automazione non ha fornito alcun oggetto per i comandi dell&apos;apparato.</translation>
    </message>
    <message>
        <source>The automation service&apos;s object %1 does not offer %2.</source>
        <translation>L&apos;oggetto %1 del servizio di automazione non offre %2.</translation>
    </message>
    <message>
        <source>The rig-control automation service (%1) is not running.</source>
        <translation>Il servizio di automazione del controllo dell&apos;apparato (%1) non è in esecuzione.</translation>
    </message>
    <message>
        <source>The automation service did not answer.</source>
        <translation>Il servizio di automazione non ha risposto.</translation>
    </message>
    <message>
        <source>No time was left to call the rig-control automation service (%1).</source>
        <translation>Non è rimasto tempo per chiamare il servizio di automazione del controllo dell&apos;apparato (%1).</translation>
    </message>
    <message>
        <source>The D-Bus session bus has gone.</source>
        <translation>Il bus di sessione D-Bus non c&apos;è più.</translation>
    </message>
    <message>
        <source>No D-Bus session bus: %1</source>
        <translation>Nessun bus di sessione D-Bus: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Usare «%1 --help» per maggiori informazioni.</translation>
    </message>
    <message>
        <source>Keys a transceiver from a footswitch on a serial port&apos;s modem-control
lines or from a USB foot pedal, through a rig-control server over TCP
or a rig-control application&apos;s automation service on D-Bus. Without
options it opens its window. Qt&apos;s own options, such as -platform and
-style, are taken as well.</source>
        <translation>Manda in trasmissione un ricetrasmettitore con un pedale collegato alle linee
di controllo modem di una porta seriale o con un pedale USB, attraverso un
server di controllo dell&apos;apparato via TCP o il servizio di automazione di un
programma di controllo dell&apos;apparato su D-Bus. Senza opzioni apre la sua
finestra. Accetta anche le opzioni proprie di Qt, come -platform e -style.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the version and the licence, and exit.</source>
        <translation>Mostra la versione e la licenza ed esce.</translation>
    </message>
    <message>
        <source>List the serial ports found, without opening any: each with its stable /dev/serial/by-id name, its description and the [Ports] line that gives it a port number. Then exit.</source>
        <translation>Elenca le porte seriali trovate, senza aprirne nessuna: ciascuna con il suo nome stabile in /dev/serial/by-id, la sua descrizione e la riga di [Ports] che le dà un numero di porta. Poi esce.</translation>
    </message>
    <message>
        <source>List the input devices found (USB pedals, keyboards, joysticks), without grabbing any: each with its stable /dev/input/by-id name, its name, vendor:product and the keys it has. Then exit.</source>
        <translation>Elenca i dispositivi di input trovati (pedali USB, tastiere, joystick), senza impossessarsi di nessuno: ciascuno con il suo nome stabile in /dev/input/by-id, il suo nome, produttore:prodotto e i suoi tasti. Poi esce.</translation>
    </message>
    <message>
        <source>Print the udev rule that lets the user at the screen read the input device DEVICE (a pedal), with where to save it. Then exit.</source>
        <translation>Stampa la regola udev che permette all&apos;utente davanti allo schermo di leggere il dispositivo di input DEVICE (un pedale), con il punto dove salvarla. Poi esce.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>Open the window with the setup over it: the footswitch&apos;s port and wiring, tested live, and the rig&apos;s link and texts.</source>
        <translation>Apre la finestra con la configurazione sopra: porta e cablaggio del pedale, provati dal vivo, e collegamento e testi dell&apos;apparato.</translation>
    </message>
    <message>
        <source>Show how this machine schedules the thread that waits for the footswitch&apos;s edge: real-time where allowed, else normal. Then exit.</source>
        <translation>Mostrare come questa macchina pianifica il thread che attende il fronte del pedale: in tempo reale dove consentito, altrimenti normale. Poi uscire.</translation>
    </message>
    <message>
        <source>The footswitch&apos;s edge thread: %1
</source>
        <translation>Thread del fronte del pedale: %1
</translation>
    </message>
</context>
<context>
    <name>Footswitch</name>
    <message>
        <source>&quot;%1&quot; is not a port number.</source>
        <translation>«%1» non è un numero di porta.</translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>%1

These serial ports exist. Choose the footswitch&apos;s port to use it as COM%2:</source>
        <translation>%1

Esistono queste porte seriali. Scegliere quella del pedale per usarla come COM%2:</translation>
    </message>
    <message>
        <source>COM%1: %2 went away (unplugged?) — the footswitch is off. Press OPEN when it is back.</source>
        <translation>COM%1: %2 è sparito (scollegato?) — il pedale è disattivato. Premere OPEN quando è di nuovo presente.</translation>
    </message>
    <message>
        <source>Transmit time-out after %1 s: release the footswitch to transmit again.</source>
        <translation>Tempo di trasmissione scaduto dopo %1 s: rilasciare il pedale per trasmettere di nuovo.</translation>
    </message>
    <message>
        <source>The footswitch line is chattering: check the switch and cable. The rig was told receive, and the switch is ignored until it keeps still for a second.</source>
        <translation>La linea dell&apos;interruttore a pedale oscilla: controllare l&apos;interruttore e il cavo. L&apos;apparato è stato messo in ricezione e l&apos;interruttore viene ignorato finché non resta fermo per un secondo.</translation>
    </message>
    <message>
        <source>The pedal %1 went away (unplugged?) — the footswitch is off. Press OPEN when it is back.</source>
        <translation>Il pedale %1 è sparito (scollegato?) — il pedale è disattivato. Premere OPEN quando è di nuovo presente.</translation>
    </message>
</context>
<context>
    <name>FootswitchSettings</name>
    <message>
        <source>Nothing was opened.</source>
        <translation>Non è stato aperto nulla.</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; in [Setup] of %3: %1 must be DSR, CTS, DCD or RI.</source>
        <translation>%1=&quot;%2&quot; in [Setup] di %3: %1 deve essere DSR, CTS, DCD o RI.</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; in [Setup] of %3: %1 must be DTR or RTS.</source>
        <translation>%1=&quot;%2&quot; in [Setup] di %3: %1 deve essere DTR o RTS.</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; in [Setup] of %3: %1 must be HIGH or LOW.</source>
        <translation>%1=&quot;%2&quot; in [Setup] di %3: %1 deve essere HIGH o LOW.</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; in [Setup] of %3: %1 must be a whole number of seconds from 0 to %4 (0: no time-out).</source>
        <translation>%1=&quot;%2&quot; in [Setup] di %3: %1 deve essere un numero intero di secondi da 0 a %4 (0: nessun limite).</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; in [Setup] of %3: %1 must be the path of an input device, such as /dev/input/by-id/usb-...-event-kbd (empty: the footswitch on the serial port).</source>
        <translation>%1=&quot;%2&quot; in [Setup] di %3: %1 deve essere il percorso di un dispositivo di input, come /dev/input/by-id/usb-...-event-kbd (vuoto: il pedale sulla porta seriale).</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; in [Setup] of %3: %1 must be a key or button name such as KEY_B or BTN_0, or its number from 1 to %4.</source>
        <translation>%1=&quot;%2&quot; in [Setup] di %3: %1 deve essere il nome di un tasto o pulsante come KEY_B o BTN_0, o il suo numero da 1 a %4.</translation>
    </message>
</context>
<context>
    <name>GuardClient</name>
    <message>
        <source>Descriptor %1 is not an open socket.</source>
        <translation>Il descrittore %1 non è un socket aperto.</translation>
    </message>
    <message>
        <source>A command text for the automation link cannot hold a NUL character.</source>
        <translation>Un testo di comando per il collegamento di automazione non può contenere il carattere NUL.</translation>
    </message>
    <message>
        <source>The guard is not running.</source>
        <translation>Il guardiano non è in esecuzione.</translation>
    </message>
    <message>
        <source>A command text for the guard may be at most %1 bytes long.</source>
        <translation>Un testo di comando per il guardiano può essere lungo al massimo %1 byte.</translation>
    </message>
    <message>
        <source>The guard that unkeys the rig if Gorvik dies has ended; Gorvik carries on without it.</source>
        <translation>Il guardiano che riporta l&apos;apparato in ricezione se Gorvik muore è terminato; Gorvik continua senza.</translation>
    </message>
    <message>
        <source>The guard that unkeys the rig if Gorvik dies has ended (%1); Gorvik carries on without it.</source>
        <translation>Il guardiano che riporta l&apos;apparato in ricezione se Gorvik muore è terminato (%1); Gorvik continua senza.</translation>
    </message>
</context>
<context>
    <name>GuardProcess</name>
    <message>
        <source>The guard is already running.</source>
        <translation>Il guardiano è già in esecuzione.</translation>
    </message>
    <message>
        <source>Cannot start the guard %1: %2</source>
        <translation>Impossibile avviare il guardiano %1: %2</translation>
    </message>
    <message>
        <source>it did not answer within %1 s</source>
        <translation>non ha risposto entro %1 s</translation>
    </message>
    <message>
        <source>it ended at once</source>
        <translation>è terminato subito</translation>
    </message>
    <message>
        <source>it ended at once (%1)</source>
        <translation>è terminato subito (%1)</translation>
    </message>
    <message>
        <source>it is from another version of Gorvik</source>
        <translation>appartiene a un&apos;altra versione di Gorvik</translation>
    </message>
    <message>
        <source>killed by signal %1 (%2)</source>
        <translation>ucciso dal segnale %1 (%2)</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation>stato di uscita %1</translation>
    </message>
</context>
<context>
    <name>InputDeviceIdentities</name>
    <message>
        <source>%1 is not an input device.</source>
        <translation>%1 non è un dispositivo di input.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>Impossibile leggere %1: %2.</translation>
    </message>
</context>
<context>
    <name>InputDeviceLine</name>
    <message>
        <source>%1 (%2) is held by another program, which takes all of its keys. Close that program, then press OPEN again.</source>
        <translation>%1 (%2) è occupato da un altro programma, che ne prende tutti i tasti. Chiudere quel programma, poi premere di nuovo OPEN.</translation>
    </message>
    <message>
        <source>%1 (%2) cannot be taken for Gorvik alone: %3.</source>
        <translation>%1 (%2) non può essere riservato al solo Gorvik: %3.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>Impossibile aprire %1: %2.</translation>
    </message>
    <message>
        <source>save the line
%1
as %2 (gorvik --udev-rule %3 prints it)</source>
        <translation>salvare la riga
%1
come %2 (gorvik --udev-rule %3 la stampa)</translation>
    </message>
    <message>
        <source>save the line that gorvik --udev-rule %1 prints as %2</source>
        <translation>salvare la riga stampata da gorvik --udev-rule %1 come %2</translation>
    </message>
    <message>
        <source>No permission to read %1. Input devices belong to root and the group &quot;input&quot; unless a udev rule gives one to the user at the screen. Either:

- let your login read this device, and only this one: %2, then unplug the device and plug it in again; or

- join the group &quot;input&quot; (sudo adduser $USER input, then log out and in again). Note that this lets every program you run read every keyboard, passwords included.</source>
        <translation>Nessun permesso di lettura per %1. I dispositivi di input appartengono a root e al gruppo «input», a meno che una regola udev non ne assegni uno all&apos;utente davanti allo schermo. Si può:

- permettere al proprio login di leggere questo dispositivo, e solo questo: %2, poi scollegare il dispositivo e ricollegarlo; oppure

- entrare nel gruppo «input» (sudo adduser $USER input, poi uscire e rientrare nella sessione). Così però ogni programma avviato può leggere ogni tastiera, password comprese.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source>It has no keys at all.</source>
        <translation>Non ha alcun tasto.</translation>
    </message>
    <message>
        <source>Its keys: %1.</source>
        <translation>I suoi tasti: %1.</translation>
    </message>
    <message>
        <source>The pedal %1 is not open.</source>
        <translation>Il pedale %1 non è aperto.</translation>
    </message>
    <message>
        <source>%1 is not an input device (%2). INPUTDEVICE in [Setup] of %3 must name one; gorvik --list-inputs lists them.</source>
        <translation>%1 non è un dispositivo di input (%2). INPUTDEVICE in [Setup] di %3 deve indicarne uno; gorvik --list-inputs li elenca.</translation>
    </message>
    <message>
        <source>%1 does not exist: is the pedal plugged in? gorvik --list-inputs lists the input devices; INPUTDEVICE in [Setup] of %2 names the one to use.</source>
        <translation>%1 non esiste: il pedale è collegato? gorvik --list-inputs elenca i dispositivi di input; INPUTDEVICE in [Setup] di %2 indica quello da usare.</translation>
    </message>
    <message>
        <source>%1 (%2) has no key %3. %4 Set INPUTKEY in [Setup] of %5 to the key your pedal sends; gorvik --list-inputs lists the keys of every input device.</source>
        <translation>%1 (%2) non ha il tasto %3. %4 Impostare INPUTKEY in [Setup] di %5 sul tasto inviato dal pedale; gorvik --list-inputs elenca i tasti di ogni dispositivo di input.</translation>
    </message>
</context>
<context>
    <name>InputDeviceList</name>
    <message>
        <source>not an input device</source>
        <translation>non è un dispositivo di input</translation>
    </message>
    <message>
        <source>no permission to read it (gorvik --udev-rule DEVICE prints the udev rule that allows it)</source>
        <translation>nessun permesso di lettura (gorvik --udev-rule DEVICE stampa la regola udev che lo consente)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 e altri %2</translation>
    </message>
    <message>
        <source>No input devices found. A USB pedal shows up here once it is plugged in.
</source>
        <translation>Nessun dispositivo di input trovato. Un pedale USB compare qui quando è collegato.
</translation>
    </message>
    <message>
        <source>Input devices found (none was grabbed):
</source>
        <translation>Dispositivi di input trovati (nessuno è stato occupato):
</translation>
    </message>
    <message>
        <source>  stable name:    %1
</source>
        <translation>  nome stabile:         %1
</translation>
    </message>
    <message>
        <source>  name:           %1
</source>
        <translation>  nome:                 %1
</translation>
    </message>
    <message>
        <source>  vendor:product: %1
</source>
        <translation>  produttore:prodotto:  %1
</translation>
    </message>
    <message>
        <source>  keys:           %1
</source>
        <translation>  tasti:                %1
</translation>
    </message>
    <message>
        <source>  cannot be read: %1
</source>
        <translation>  illeggibile:          %1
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
Per usare un pedale, scrivere il suo nome stabile (altrimenti il dispositivo) e
uno dei suoi tasti in [Setup] di GORVIK.ini, per esempio:
  INPUTDEVICE=/dev/input/by-id/usb-Example_FootSwitch-event-kbd
  INPUTKEY=KEY_B
Un pedale che dichiara molti tasti ne invia solo uno o pochi: evtest mostra
quali.
</translation>
    </message>
</context>
<context>
    <name>Keyer</name>
    <message>
        <source>The rig server %1:%2 has stopped reading: %3 bytes are still waiting, so this command was not sent.</source>
        <translation>Il server dell&apos;apparato %1:%2 ha smesso di leggere: %3 byte sono ancora in attesa, quindi questo comando non è stato inviato.</translation>
    </message>
    <message>
        <source>The TCP link to the rig server %1:%2 is not connected.</source>
        <translation>Il collegamento TCP con il server dell&apos;apparato %1:%2 non è connesso.</translation>
    </message>
    <message>
        <source>The footswitch&apos;s transmit did not reach the rig: %1</source>
        <translation>La trasmissione dell&apos;interruttore a pedale non ha raggiunto l&apos;apparato: %1</translation>
    </message>
    <message>
        <source>The footswitch&apos;s receive did not reach the rig, which may still be transmitting: %1
Gorvik keeps trying to send receive.</source>
        <translation>La ricezione dell&apos;interruttore a pedale non ha raggiunto l&apos;apparato, che forse sta ancora trasmettendo: %1
Gorvik continua a provare a inviare la ricezione.</translation>
    </message>
    <message>
        <source>The connection to the rig server %1 was lost (%2). The rig may still be transmitting: Gorvik reconnects and sends receive first.</source>
        <translation>La connessione al server dell&apos;apparato %1 è stata persa (%2). L&apos;apparato forse sta ancora trasmettendo: Gorvik si ricollega e invia prima la ricezione.</translation>
    </message>
    <message>
        <source>The connection to the rig server %1 was lost (%2). Gorvik reconnects.</source>
        <translation>La connessione al server dell&apos;apparato %1 è stata persa (%2). Gorvik si ricollega.</translation>
    </message>
    <message>
        <source>The rig-control automation service was lost (%1). The rig may still be transmitting: Gorvik looks for the service again and sends receive first.</source>
        <translation>Il servizio di automazione del controllo dell&apos;apparato è stato perso (%1). L&apos;apparato forse sta ancora trasmettendo: Gorvik cerca di nuovo il servizio e invia prima la ricezione.</translation>
    </message>
    <message>
        <source>The rig-control automation service was lost (%1). Gorvik looks for it again.</source>
        <translation>Il servizio di automazione del controllo dell&apos;apparato è stato perso (%1). Gorvik lo cerca di nuovo.</translation>
    </message>
    <message>
        <source>the receive command did not leave within a second (%1 bytes still waiting).</source>
        <translation>il comando di ricezione non è partito entro un secondo (%1 byte ancora in attesa).</translation>
    </message>
</context>
<context>
    <name>PedalFinder</name>
    <message>
        <source>No input device was found in %1.</source>
        <translation>Nessun dispositivo di input trovato in %1.</translation>
    </message>
    <message>
        <source>No input device with keys can be read: gorvik --list-inputs says why for each, and gorvik --udev-rule DEVICE prints the rule that lets you read one.</source>
        <translation>Nessun dispositivo di input con tasti può essere letto: gorvik --list-inputs dice perché per ciascuno, e gorvik --udev-rule DISPOSITIVO stampa la regola che permette di leggerne uno.</translation>
    </message>
    <message>
        <source>%1 went away (unplugged?).</source>
        <translation>%1 è scomparso (scollegato?).</translation>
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
        <translation>COM%1: %2 (non trovato)</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <source>serial number %1</source>
        <translation>numero di serie %1</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>nessuna descrizione</translation>
    </message>
    <message>
        <source>No serial ports found. A USB serial adapter shows up here once it is plugged in.
</source>
        <translation>Nessuna porta seriale trovata. Un adattatore seriale USB compare qui quando è collegato.
</translation>
    </message>
    <message>
        <source>Serial ports found (none was opened):
</source>
        <translation>Porte seriali trovate (nessuna è stata aperta):
</translation>
    </message>
    <message>
        <source>  stable name:  %1
</source>
        <translation>  nome stabile:   %1
</translation>
    </message>
    <message>
        <source>  description:  %1
</source>
        <translation>  descrizione:    %1
</translation>
    </message>
    <message>
        <source>  [Ports] line: %1  (already there: port number %2)
</source>
        <translation>  riga [Ports]:   %1  (già presente: numero di porta %2)
</translation>
    </message>
    <message>
        <source>  [Ports] line: none needed, it is port number %1 by default
</source>
        <translation>  riga [Ports]:   non serve, è la porta numero %1 per impostazione predefinita
</translation>
    </message>
    <message>
        <source>  [Ports] line: %1  (suggested)
</source>
        <translation>  riga [Ports]:   %1  (suggerita)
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
Per usare una porta, aggiungere la sua riga alla sezione [Ports] di
  %1
e scriverne il numero nella casella «Porta COM (1-32)». Il numero suggerito è
il più basso che [Ports] non usa ancora e che nessuna porta /dev/ttyS elencata
ha per impostazione predefinita; va bene anche qualsiasi altro numero libero.
La riga usa il nome stabile quando c&apos;è, così il numero resta legato al suo
adattatore in qualunque ordine si colleghino gli adattatori.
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
        <translation>Licenza GPLv3+: GNU GPL versione 3 o successiva &lt;https://gnu.org/licenses/gpl.html&gt;.
Questo è software libero: si è liberi di modificarlo e ridistribuirlo.
NON c&apos;è ALCUNA GARANZIA, nei limiti permessi dalla legge.
</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>Setup…</source>
        <translation>Configurazione…</translation>
    </message>
</context>
<context>
    <name>RealtimeScheduling</name>
    <message>
        <source>real-time, round-robin at priority %1 (RLIMIT_RTPRIO allows it)</source>
        <translation>tempo reale, round-robin con priorità %1 (RLIMIT_RTPRIO lo consente)</translation>
    </message>
    <message>
        <source>real-time, round-robin at priority %1 (granted by RealtimeKit)</source>
        <translation>tempo reale, round-robin con priorità %1 (concesso da RealtimeKit)</translation>
    </message>
    <message>
        <source>normal priority (neither RLIMIT_RTPRIO nor RealtimeKit allows real-time)</source>
        <translation>priorità normale (né RLIMIT_RTPRIO né RealtimeKit consentono il tempo reale)</translation>
    </message>
</context>
<context>
    <name>RigPresets</name>
    <message>
        <source>Hamlib rigctld, any rig it knows</source>
        <translation>Hamlib rigctld, qualsiasi apparato che conosce</translation>
    </message>
    <message>
        <source>Kenwood, Elecraft (CAT) through a bridge</source>
        <translation>Kenwood, Elecraft (CAT) tramite un ponte</translation>
    </message>
    <message>
        <source>Yaesu, newer CAT commands, through a bridge</source>
        <translation>Yaesu, comandi CAT recenti, tramite un ponte</translation>
    </message>
    <message>
        <source>Icom (CI-V) through a bridge</source>
        <translation>Icom (CI-V) tramite un ponte</translation>
    </message>
    <message>
        <source>Corvane&apos;s automation service</source>
        <translation>Il servizio di automazione di Corvane</translation>
    </message>
</context>
<context>
    <name>RigTest</name>
    <message>
        <source>Give the server&apos;s address and a port number from 1 to 65535.</source>
        <translation>Indicare l&apos;indirizzo del server e un numero di porta da 1 a 65535.</translation>
    </message>
    <message>
        <source>Connecting to %1:%2…</source>
        <translation>Connessione a %1:%2…</translation>
    </message>
    <message>
        <source>Transmitting: the transmit text went out.</source>
        <translation>In trasmissione: il testo di trasmissione è partito.</translation>
    </message>
    <message>
        <source>Nothing answered at %1:%2. Is the server or bridge running there?</source>
        <translation>Nessuna risposta su %1:%2. Il server o il ponte è in esecuzione lì?</translation>
    </message>
    <message>
        <source>Keyed for %1 s, then unkeyed.</source>
        <translation>Trasmissione per %1 s, poi di nuovo in ricezione.</translation>
    </message>
    <message>
        <source>The server answered nothing (a bridge passes on only what the rig says; many rigs say nothing to these commands).</source>
        <translation>Il server non ha risposto nulla (un ponte inoltra solo ciò che dice l&apos;apparato; molti apparati non rispondono a questi comandi).</translation>
    </message>
    <message>
        <source>The server answered: %1</source>
        <translation>Il server ha risposto: %1</translation>
    </message>
    <message>
        <source>The connection to %1:%2 failed: %3.</source>
        <translation>La connessione a %1:%2 non è riuscita: %3.</translation>
    </message>
    <message>
        <source>The rig may still be transmitting: check it now.</source>
        <translation>L&apos;apparato potrebbe essere ancora in trasmissione: controllarlo subito.</translation>
    </message>
    <message>
        <source>Calling the automation service…</source>
        <translation>Chiamata al servizio di automazione…</translation>
    </message>
    <message>
        <source>Transmitting: the automation service took the transmit call.</source>
        <translation>In trasmissione: il servizio di automazione ha accettato la chiamata di trasmissione.</translation>
    </message>
    <message>
        <source>Keyed for %1 s, then unkeyed. The automation service took both calls.</source>
        <translation>Trasmissione per %1 s, poi di nuovo in ricezione. Il servizio di automazione ha accettato entrambe le chiamate.</translation>
    </message>
    <message>
        <source>The transmit call got no answer (%1); receive follows.</source>
        <translation>La chiamata di trasmissione non ha avuto risposta (%1); segue la ricezione.</translation>
    </message>
    <message>
        <source>The receive call failed: %1 The rig may still be transmitting: check it now.</source>
        <translation>La chiamata di ricezione non è riuscita: %1 L&apos;apparato potrebbe essere ancora in trasmissione: controllarlo subito.</translation>
    </message>
</context>
<context>
    <name>RunningInstance</name>
    <message>
        <source>no answer within %1 s</source>
        <translation>nessuna risposta entro %1 s</translation>
    </message>
</context>
<context>
    <name>SerialPortLine</name>
    <message>
        <source>COM%1: %2 does not let the program set its DTR and RTS lines (%3), so the footswitch cannot be read.</source>
        <translation>COM%1: %2 non permette al programma di impostare le sue linee DTR e RTS (%3), quindi il pedale non può essere letto.</translation>
    </message>
    <message>
        <source>COM%1: %2 is in use by another program. Close that program, then press OPEN again.</source>
        <translation>COM%1: %2 è usato da un altro programma. Chiudere quel programma, poi premere di nuovo OPEN.</translation>
    </message>
    <message>
        <source>COM%1: no permission to open %2. Add your user to the dialout group (sudo adduser $USER dialout), then log in again.</source>
        <translation>COM%1: nessun permesso per aprire %2. Aggiungere il proprio utente al gruppo dialout (sudo adduser $USER dialout), poi rientrare nella sessione.</translation>
    </message>
    <message>
        <source>COM%1: %2 does not exist.</source>
        <translation>COM%1: %2 non esiste.</translation>
    </message>
    <message>
        <source>COM%1: %2 cannot be opened: %3.</source>
        <translation>COM%1: impossibile aprire %2: %3.</translation>
    </message>
    <message>
        <source>The footswitch&apos;s port is closed.</source>
        <translation>La porta del pedale è chiusa.</translation>
    </message>
    <message>
        <source>%1 does not let the program set its DTR and RTS lines (%2).</source>
        <translation>%1 non consente al programma di impostare le sue linee DTR e RTS (%2).</translation>
    </message>
    <message>
        <source>COM%1: %2 does not exist. Check the port number, or name the device for it in %3 ([Ports] COM%1=/dev/ttyUSB0).</source>
        <translation>COM%1: %2 non esiste. Controllare il numero di porta, o indicarne il dispositivo in %3 ([Ports] COM%1=/dev/ttyUSB0).</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Could not write %1: the file or its folder cannot be written.</source>
        <translation>Impossibile scrivere %1: il file o la sua cartella non sono scrivibili.</translation>
    </message>
    <message>
        <source>Could not read %1, so it was not written.</source>
        <translation>Impossibile leggere %1, quindi non è stato scritto.</translation>
    </message>
    <message>
        <source>Could not keep a copy of the unreadable %1, so it was not written.</source>
        <translation>Impossibile conservare una copia del file illeggibile %1, quindi non è stato scritto.</translation>
    </message>
    <message>
        <source>%1 changed while it was written and could not be read cleanly; some of its lines may be lost.</source>
        <translation>%1 è cambiato durante la scrittura e non è stato possibile rileggerlo correttamente; alcune sue righe potrebbero essere perse.</translation>
    </message>
    <message>
        <source>%1 changed while it was written and is no text now, so it was not written.</source>
        <translation>%1 è cambiato durante la scrittura e ora non è più testo, quindi non è stato scritto.</translation>
    </message>
    <message>
        <source>%1 kept changing while it was written, so it was not written.</source>
        <translation>%1 ha continuato a cambiare durante la scrittura, quindi non è stato scritto.</translation>
    </message>
</context>
<context>
    <name>SetupDialog</name>
    <message>
        <source>Gorvik setup</source>
        <translation>Configurazione di Gorvik</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Pedale</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Porta:</translation>
    </message>
    <message>
        <source>&amp;Input line:</source>
        <translation>L&amp;inea di ingresso:</translation>
    </message>
    <message>
        <source>&amp;Source line:</source>
        <translation>Linea di &amp;alimentazione:</translation>
    </message>
    <message>
        <source>&amp;Active level:</source>
        <translation>Livello a&amp;ttivo:</translation>
    </message>
    <message>
        <source>Transmit &amp;time-out:</source>
        <translation>&amp;Timeout di trasmissione:</translation>
    </message>
    <message>
        <source>off</source>
        <translation>disattivato</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>Rilasciato</translation>
    </message>
    <message>
        <source>Find my wiring</source>
        <translation>Trova il cablaggio</translation>
    </message>
    <message>
        <source>&amp;Detect</source>
        <translation>&amp;Rileva</translation>
    </message>
    <message>
        <source>Rig</source>
        <translation>Apparato</translation>
    </message>
    <message>
        <source>&amp;Rig or server:</source>
        <translation>Apparato o &amp;server:</translation>
    </message>
    <message>
        <source>CI-V a&amp;ddress (hex):</source>
        <translation>In&amp;dirizzo CI-V (esadecimale):</translation>
    </message>
    <message>
        <source>&amp;Link:</source>
        <translation>Co&amp;llegamento:</translation>
    </message>
    <message>
        <source>Server &amp;address:</source>
        <translation>&amp;Indirizzo del server:</translation>
    </message>
    <message>
        <source>Server p&amp;ort:</source>
        <translation>P&amp;orta del server:</translation>
    </message>
    <message>
        <source>T&amp;X text:</source>
        <translation>Testo T&amp;X:</translation>
    </message>
    <message>
        <source>R&amp;X text:</source>
        <translation>Testo R&amp;X:</translation>
    </message>
    <message>
        <source>Use the automation service&apos;s &amp;PTT call</source>
        <translation>Usa la chiamata &amp;PTT del servizio di automazione</translation>
    </message>
    <message>
        <source>&lt;b&gt;Test keys the rig: it transmits for one second.&lt;/b&gt; Connect an antenna or a dummy load and choose a free frequency first.</source>
        <translation>&lt;b&gt;Il test fa trasmettere l&apos;apparato per un secondo.&lt;/b&gt; Collegare prima un&apos;antenna o un carico fittizio e scegliere una frequenza libera.</translation>
    </message>
    <message>
        <source>&amp;Test (transmits for 1 s)</source>
        <translation>&amp;Prova (trasmette per 1 s)</translation>
    </message>
    <message>
        <source>Footswitch position</source>
        <translation>Posizione del pedale</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Risultato del test</translation>
    </message>
    <message>
        <source>What the detection saw</source>
        <translation>Ciò che ha visto il rilevamento</translation>
    </message>
    <message>
        <source>Raises DTR and lowers RTS, then the other way round, and reads DSR, CTS, DCD and RI each way.</source>
        <translation>Alza DTR e abbassa RTS, poi il contrario, e legge DSR, CTS, DCD e RI ogni volta.</translation>
    </message>
    <message>
        <source>HIGH: the line raised means pressed</source>
        <translation>HIGH: linea alta significa premuto</translation>
    </message>
    <message>
        <source>LOW: the line lowered means pressed</source>
        <translation>LOW: linea bassa significa premuto</translation>
    </message>
    <message>
        <source>No serial port was found. Plug the adapter in, then open the setup again.</source>
        <translation>Nessuna porta seriale trovata. Collegare l&apos;adattatore, poi riaprire la configurazione.</translation>
    </message>
    <message>
        <source>Reading COM%1 through the open footswitch: nothing is keyed while the setup is open.</source>
        <translation>Lettura di COM%1 tramite il pedale aperto: nulla trasmette finché la configurazione è aperta.</translation>
    </message>
    <message>
        <source>Reading COM%1 (%2). Press the switch: the light follows it; nothing is keyed.</source>
        <translation>Lettura di COM%1 (%2). Premere il pedale: la spia lo segue; nulla trasmette.</translation>
    </message>
    <message>
        <source>No port</source>
        <translation>Nessuna porta</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Premuto</translation>
    </message>
    <message>
        <source>The port is not open, so nothing can be read: %1</source>
        <translation>La porta non è aperta, quindi non si può leggere nulla: %1</translation>
    </message>
    <message>
        <source>The lines could not be read: %1</source>
        <translation>Non è stato possibile leggere le linee: %1</translation>
    </message>
    <message>
        <source>Step 2 of 2: release the switch, then press Detect again.</source>
        <translation>Passo 2 di 2: rilasciare il pedale, poi premere di nuovo Rileva.</translation>
    </message>
    <message>
        <source>Step 1 of 2: hold the switch down, then press Detect.</source>
        <translation>Passo 1 di 2: tenere premuto il pedale, poi premere Rileva.</translation>
    </message>
    <message>
        <source>Other (the texts below)</source>
        <translation>Altro (i testi sotto)</translation>
    </message>
    <message>
        <source>Automation service (OLE, Corvane)</source>
        <translation>Servizio di automazione (OLE, Corvane)</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no CI-V address: two hex digits from 01 to DF, as the rig&apos;s menu shows it (94 for an IC-7300, A4 for an IC-705).</source>
        <translation>«%1» non è un indirizzo CI-V: due cifre esadecimali da 01 a DF, come le mostra il menu dell&apos;apparato (94 per un IC-7300, A4 per un IC-705).</translation>
    </message>
    <message>
        <source>OPEN is pressed: clear it in the main window to change the link or to test it (the test uses a connection of its own).</source>
        <translation>OPEN è premuto: rilasciarlo nella finestra principale per cambiare il collegamento o provarlo (il test usa una connessione propria).</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>Le impostazioni non sono state salvate: %1</translation>
    </message>
    <message>
        <source>&amp;Footswitch:</source>
        <translation>Tipo di pe&amp;dale:</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Porta seriale</translation>
    </message>
    <message>
        <source>Pedal (USB or other input device)</source>
        <translation>Pedale USB (o altro dispositivo di input)</translation>
    </message>
    <message>
        <source>Reading the pedal %1, key %2, through the open footswitch: nothing is keyed while the setup is open. Clear OPEN to take another pedal or key.</source>
        <translation>Lettura del pedale %1, tasto %2, tramite il pedale aperto: nulla viene trasmesso finché la configurazione è aperta. Disattivare OPEN per scegliere un altro pedale o un altro tasto.</translation>
    </message>
    <message>
        <source>Pedal: %1 (%2), key %3. The light follows it; nothing is keyed. Choose &quot;Pedal&quot; again to take another key.</source>
        <translation>Pedale: %1 (%2), tasto %3. La spia lo segue; nulla viene trasmesso. Scegliere di nuovo «Pedale USB» per prendere un altro tasto.</translation>
    </message>
    <message>
        <source>Press your pedal now</source>
        <translation>Premere ora il pedale</translation>
    </message>
    <message>
        <source>Press your pedal first: Gorvik takes the device and the key that moved.</source>
        <translation>Premere prima il pedale: Gorvik prende il dispositivo e il tasto che si sono mossi.</translation>
    </message>
    <message>
        <source>Press your pedal now: the first key pressed on any input device Gorvik can read is taken. None is taken from other programs; nothing is keyed. Input devices watched: %1.</source>
        <translation>Premere ora il pedale: viene preso il primo tasto premuto su un qualsiasi dispositivo di input che Gorvik può leggere. Nessuno viene tolto ad altri programmi; nulla viene trasmesso. Dispositivi di input osservati: %1.</translation>
    </message>
    <message>
        <source>Press your pedal now: the first key pressed on any input device Gorvik can read is taken. None is taken from other programs; nothing is keyed. Input devices watched: %1. Set now: %2, key %3.</source>
        <translation>Premere ora il pedale: viene preso il primo tasto premuto su un qualsiasi dispositivo di input che Gorvik può leggere. Nessuno viene tolto ad altri programmi; nulla viene trasmesso. Dispositivi di input osservati: %1. Impostazione attuale: %2, tasto %3.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>OLE Link - PORT %1: OPEN</source>
        <translation>Collegamento OLE - PORTA %1: APERTA</translation>
    </message>
    <message>
        <source>OLE Link - PORT%1: CLOSED</source>
        <translation>Collegamento OLE - PORTA%1: CHIUSA</translation>
    </message>
    <message>
        <source>TCP: %1 Port %2 - PORT %3: OPEN</source>
        <translation>TCP: %1 porta %2 - PORTA %3: APERTA</translation>
    </message>
    <message>
        <source>TCP: %1 Port %2 - PORT%3: CLOSED</source>
        <translation>TCP: %1 porta %2 - PORTA%3: CHIUSA</translation>
    </message>
    <message>
        <source>TCP Disconnected - PORT %1: OPEN</source>
        <translation>TCP scollegato - PORTA %1: APERTA</translation>
    </message>
    <message>
        <source>TCP Disconnected - PORT%1: CLOSED</source>
        <translation>TCP scollegato - PORTA%1: CHIUSA</translation>
    </message>
    <message>
        <source>OLE Link - PEDAL %1: OPEN</source>
        <translation>Collegamento OLE - PEDALE %1: APERTO</translation>
    </message>
    <message>
        <source>OLE Link - PEDAL %1: CLOSED</source>
        <translation>Collegamento OLE - PEDALE %1: CHIUSO</translation>
    </message>
    <message>
        <source>TCP: %1 Port %2 - PEDAL %3: OPEN</source>
        <translation>TCP: %1 porta %2 - PEDALE %3: APERTO</translation>
    </message>
    <message>
        <source>TCP: %1 Port %2 - PEDAL %3: CLOSED</source>
        <translation>TCP: %1 porta %2 - PEDALE %3: CHIUSO</translation>
    </message>
    <message>
        <source>TCP Disconnected - PEDAL %1: OPEN</source>
        <translation>TCP scollegato - PEDALE %1: APERTO</translation>
    </message>
    <message>
        <source>TCP Disconnected - PEDAL %1: CLOSED</source>
        <translation>TCP scollegato - PEDALE %1: CHIUSO</translation>
    </message>
</context>
<context>
    <name>StatusView</name>
    <message>
        <source>Port closed</source>
        <translation>Porta chiusa</translation>
    </message>
    <message>
        <source>Manual PTT holds the footswitch</source>
        <translation>Il PTT manuale prevale sul pedale</translation>
    </message>
    <message>
        <source>Port open</source>
        <translation>Porta aperta</translation>
    </message>
</context>
<context>
    <name>SwitchProbe</name>
    <message>
        <source>The footswitch&apos;s port closed.</source>
        <translation>La porta del pedale si è chiusa.</translation>
    </message>
    <message>
        <source>%1 went away (unplugged?).</source>
        <translation>%1 è scomparso (scollegato?).</translation>
    </message>
</context>
<context>
    <name>TcpConnector</name>
    <message>
        <source>TCP Port not defined</source>
        <translation>Porta TCP non definita</translation>
    </message>
    <message>
        <source>TCP ERROR - HOST = %1 PORT = %2</source>
        <translation>ERRORE TCP - HOST = %1 PORTA = %2</translation>
    </message>
    <message>
        <source>The rig server %1:%2 did not answer.</source>
        <translation>Il server dell&apos;apparato %1:%2 non ha risposto.</translation>
    </message>
</context>
<context>
    <name>TcpKeepAlive</name>
    <message>
        <source>Cannot set %1 on the TCP link: %2</source>
        <translation>Impossibile impostare %1 sul collegamento TCP: %2</translation>
    </message>
</context>
<context>
    <name>TcpLink</name>
    <message>
        <source>&quot;%1&quot; is not a TCP port number.</source>
        <translation>«%1» non è un numero di porta TCP.</translation>
    </message>
</context>
<context>
    <name>UdevRule</name>
    <message>
        <source># Lets the user at the screen read %1 (%2) for Gorvik.
# Save this as %3, then unplug the device and plug it in again.
</source>
        <translation># Permette all&apos;utente davanti allo schermo di leggere %1 (%2) per Gorvik.
# Salvarla come %3, poi scollegare il dispositivo e ricollegarlo.
</translation>
    </message>
</context>
<context>
    <name>WiringDetector</name>
    <message>
        <source>follows DTR</source>
        <translation>segue DTR</translation>
    </message>
    <message>
        <source>follows RTS</source>
        <translation>segue RTS</translation>
    </message>
    <message>
        <source>stays high</source>
        <translation>resta alto</translation>
    </message>
    <message>
        <source>stays low</source>
        <translation>resta basso</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Input line %1, source line %2, active %3.</source>
        <translation>Linea di ingresso %1, linea sorgente %2, attiva %3.</translation>
    </message>
    <message>
        <source>low</source>
        <translation>basso</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>No line followed the switch: DSR, CTS, DCD and RI read the same with the switch held and released. Check that the switch is wired to this port, and hold it down for the first reading.</source>
        <translation>Nessuna linea ha seguito l&apos;interruttore: DSR, CTS, DCD e RI si leggono uguali con l&apos;interruttore premuto e rilasciato. Controllare che l&apos;interruttore sia collegato a questa porta e tenerlo premuto per la prima lettura.</translation>
    </message>
    <message>
        <source>%1 all followed the switch: it seems to join several inputs. Wire it to one input only.</source>
        <translation>%1 hanno tutte seguito l&apos;interruttore: sembra collegare più ingressi. Collegarlo a un solo ingresso.</translation>
    </message>
    <message>
        <source>%1 %2 while the switch is held and %3 when it is released.</source>
        <translation>%1 %2 con l&apos;interruttore premuto e %3 quando è rilasciato.</translation>
    </message>
    <message>
        <source>It follows the switch one way only: the 10 kΩ resistor that joins %1 to %2 seems to be missing.</source>
        <translation>Segue l&apos;interruttore in un solo verso: sembra mancare la resistenza da 10 kΩ che collega %1 a %2.</translation>
    </message>
</context>
<context>
    <name>WiringInformation</name>
    <message>
        <source>FOOTSWITCH (PTT) by Mordane</source>
        <translation>PEDALE (PTT) di Mordane</translation>
    </message>
    <message>
        <source>RS232 WIRING:</source>
        <translation>CABLAGGIO RS232:</translation>
    </message>
    <message>
        <source>- R10K between (7)RTS, (6)DSR</source>
        <translation>- R10K tra (7)RTS, (6)DSR</translation>
    </message>
    <message>
        <source>- PTT between (6)DSR, (4)DTR</source>
        <translation>- PTT tra (6)DSR, (4)DTR</translation>
    </message>
    <message>
        <source>Select a valid com port (1-32)</source>
        <translation>Scegliere una porta COM valida (1-32)</translation>
    </message>
    <message>
        <source>TRANSCEIVER:</source>
        <translation>RICETRASMETTITORE:</translation>
    </message>
    <message>
        <source>- OLE: Via Corvane (any rig)</source>
        <translation>- OLE: tramite Corvane (qualsiasi apparato)</translation>
    </message>
    <message>
        <source>- TCP: Select IP and Port</source>
        <translation>- TCP: scegliere IP e porta</translation>
    </message>
    <message>
        <source>MACROS (defaults):</source>
        <translation>MACRO (predefinite):</translation>
    </message>
    <message>
        <source>- TX; TX Mode</source>
        <translation>- TX; modo trasmissione</translation>
    </message>
    <message>
        <source>Click OPEN</source>
        <translation>Fare clic su OPEN</translation>
    </message>
    <message>
        <source>Option: Check AUTO (opens at startup)</source>
        <translation>Opzione: spuntare AUTO (apre all&apos;avvio)</translation>
    </message>
    <message>
        <source>Clicking PTT disables the footswitch</source>
        <translation>Un clic su PTT disattiva il pedale</translation>
    </message>
</context>
<context>
    <name>frmGORVIK</name>
    <message>
        <source>Keep the window on top</source>
        <translation>Tieni la finestra in primo piano</translation>
    </message>
    <message>
        <source>Keep Gorvik above the other windows</source>
        <translation>Tieni Gorvik sopra le altre finestre</translation>
    </message>
    <message>
        <source>TOP</source>
        <extracomment>A label of the window&apos;s own, which the messages and the manual name: kept as it is in every language.</extracomment>
        <translation>TOP</translation>
    </message>
    <message>
        <source>On Top</source>
        <translation>In primo piano</translation>
    </message>
    <message>
        <source>Manual PTT</source>
        <translation>PTT manuale</translation>
    </message>
    <message>
        <source>Switch the rig between transmit and receive by hand; Enter does the same</source>
        <translation>Commuta a mano l&apos;apparato tra trasmissione e ricezione; Invio fa lo stesso</translation>
    </message>
    <message>
        <source>PTT</source>
        <extracomment>A label of the window&apos;s own, which the messages and the manual name: kept as it is in every language.</extracomment>
        <translation>PTT</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Help on the footswitch and its wiring</source>
        <translation>Aiuto sul pedale e sul suo cablaggio</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Exit Gorvik; a keyed rig is told to receive first</source>
        <translation>Esci da Gorvik; un apparato in trasmissione viene prima riportato in ricezione</translation>
    </message>
    <message>
        <source>Exit Gorvik</source>
        <translation>Esci da Gorvik</translation>
    </message>
    <message>
        <source>Open the footswitch port and link</source>
        <translation>Apri la porta del pedale e il collegamento</translation>
    </message>
    <message>
        <source>Open the footswitch&apos;s com port and the link to the rig</source>
        <translation>Apri la porta COM del pedale e il collegamento con l&apos;apparato</translation>
    </message>
    <message>
        <source>OPEN</source>
        <extracomment>A label of the window&apos;s own, which the messages and the manual name: kept as it is in every language.</extracomment>
        <translation>OPEN</translation>
    </message>
    <message>
        <source>Open com port and TCP PORT</source>
        <translation>Apri la porta COM e la porta TCP</translation>
    </message>
    <message>
        <source>Open the port at start</source>
        <translation>Apri la porta all&apos;avvio</translation>
    </message>
    <message>
        <source>Open the footswitch port and the link when Gorvik starts</source>
        <translation>Apri la porta del pedale e il collegamento all&apos;avvio di Gorvik</translation>
    </message>
    <message>
        <source>AUTO</source>
        <extracomment>A label of the window&apos;s own, which the messages and the manual name: kept as it is in every language.</extracomment>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>Open Auto at Startup</source>
        <translation>Apertura automatica all&apos;avvio</translation>
    </message>
    <message>
        <source>RX/TX Commands</source>
        <translation>Comandi RX/TX</translation>
    </message>
    <message>
        <source>Use the automation PTT command</source>
        <translation>Usa il comando PTT dell&apos;automazione</translation>
    </message>
    <message>
        <source>Key any rig with Corvane&apos;s PTT command instead of the command texts (OLE link only)</source>
        <translation>Manda in trasmissione qualsiasi apparato con il comando PTT di Corvane invece dei testi di comando (solo collegamento OLE)</translation>
    </message>
    <message>
        <source>AUTO Command for any rig (OLE only)</source>
        <translation>Comando AUTO per qualsiasi apparato (solo OLE)</translation>
    </message>
    <message>
        <source>Receive command text</source>
        <translation>Testo di comando per la ricezione</translation>
    </message>
    <message>
        <source>Sent to the rig to receive</source>
        <translation>Inviato all&apos;apparato per ricevere</translation>
    </message>
    <message>
        <source>Macro for RX</source>
        <translation>Macro per RX</translation>
    </message>
    <message>
        <source>Transmit command text</source>
        <translation>Testo di comando per la trasmissione</translation>
    </message>
    <message>
        <source>Sent to the rig to transmit</source>
        <translation>Inviato all&apos;apparato per trasmettere</translation>
    </message>
    <message>
        <source>Macro for TX</source>
        <translation>Macro per TX</translation>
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
        <translation>Porta COM (pedale)</translation>
    </message>
    <message>
        <source>Footswitch serial port number</source>
        <translation>Numero della porta seriale del pedale</translation>
    </message>
    <message>
        <source>Com port number of the footswitch, 1 to 32</source>
        <translation>Numero della porta COM del pedale, da 1 a 32</translation>
    </message>
    <message>
        <source>Comm Port (1-32)</source>
        <translation>Porta COM (1-32)</translation>
    </message>
    <message>
        <source>Com Port (1-32)</source>
        <translation>Porta COM (1-32)</translation>
    </message>
    <message>
        <source>Transceiver</source>
        <translation>Ricetrasmettitore</translation>
    </message>
    <message>
        <source>TCP link</source>
        <translation>Collegamento TCP</translation>
    </message>
    <message>
        <source>Key the rig through a rig server over TCP</source>
        <translation>Comanda l&apos;apparato tramite un server di controllo via TCP</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>TCP mode</source>
        <translation>Modo TCP</translation>
    </message>
    <message>
        <source>Rig server TCP port</source>
        <translation>Porta TCP del server dell&apos;apparato</translation>
    </message>
    <message>
        <source>TCP port number of the rig server, for the TCP link</source>
        <translation>Numero di porta TCP del server dell&apos;apparato, per il collegamento TCP</translation>
    </message>
    <message>
        <source>Port (Transceiver)</source>
        <translation>Porta (ricetrasmettitore)</translation>
    </message>
    <message>
        <source>Rig server address</source>
        <translation>Indirizzo del server dell&apos;apparato</translation>
    </message>
    <message>
        <source>IP address or host name of the rig server, for the TCP link</source>
        <translation>Indirizzo IP o nome host del server dell&apos;apparato, per il collegamento TCP</translation>
    </message>
    <message>
        <source>IP (Transceiver)</source>
        <translation>IP (ricetrasmettitore)</translation>
    </message>
    <message>
        <source>OLE link (Corvane)</source>
        <translation>Collegamento OLE (Corvane)</translation>
    </message>
    <message>
        <source>Key the rig through Corvane, which must be running</source>
        <translation>Comanda l&apos;apparato tramite Corvane, che deve essere in esecuzione</translation>
    </message>
    <message>
        <source>OLE (Corvane)</source>
        <translation>OLE (Corvane)</translation>
    </message>
    <message>
        <source>OLE Mode (Corvane running)</source>
        <translation>Modo OLE (Corvane in esecuzione)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port closed</source>
        <translation>Porta chiusa</translation>
    </message>
    <message>
        <source>Footswitch port indicator</source>
        <translation>Spia della porta del pedale</translation>
    </message>
    <message>
        <source>Link and port status</source>
        <translation>Stato del collegamento e della porta</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>In ricezione</translation>
    </message>
    <message>
        <source>PTT indicator</source>
        <translation>Spia PTT</translation>
    </message>
    <message>
        <source>Transmitting</source>
        <translation>In trasmissione</translation>
    </message>
    <message>
        <source>Receive not delivered</source>
        <translation>Ricezione non consegnata</translation>
    </message>
    <message>
        <source>%1

Gorvik runs without it: should Gorvik itself end abruptly while the rig is keyed, nothing will unkey the rig.</source>
        <translation>%1

Gorvik continua senza: se Gorvik stesso termina di colpo mentre l&apos;apparato trasmette, niente riporterà l&apos;apparato in ricezione.</translation>
    </message>
    <message>
        <source>Setup…</source>
        <translation>Configurazione…</translation>
    </message>
</context>
<context>
    <name>frmPTTTCPConnect</name>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>IP Port</source>
        <translation>Porta IP</translation>
    </message>
    <message>
        <source>Rig server address</source>
        <translation>Indirizzo del server dell&apos;apparato</translation>
    </message>
    <message>
        <source>The address that did not answer; correct it and choose OK to try again</source>
        <translation>L&apos;indirizzo che non ha risposto; correggerlo e scegliere OK per riprovare</translation>
    </message>
    <message>
        <source>Rig server TCP port</source>
        <translation>Porta TCP del server dell&apos;apparato</translation>
    </message>
    <message>
        <source>The TCP port that did not answer; correct it and choose OK to try again</source>
        <translation>La porta TCP che non ha risposto; correggerla e scegliere OK per riprovare</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Try to connect again, to the address in the fields</source>
        <translation>Riprova a collegarti, all&apos;indirizzo nei campi</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Give up connecting</source>
        <translation>Rinuncia al collegamento</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Unable to connect %1:%2
Make sure of your settings and click OK to resume or Cancel to abort</source>
        <translation>Impossibile collegarsi a %1:%2
Controllare le impostazioni; OK per riprovare, Annulla per rinunciare</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Gorvik is already running but does not answer (%1). Close that copy, or end it if it hangs, then start Gorvik again.</source>
        <translation>Gorvik è già in esecuzione ma non risponde (%1). Chiudere quella copia, o terminarla se è bloccata, poi riavviare Gorvik.</translation>
    </message>
</context>
</TS>
