<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AsyncAutomationLink</name>
    <message>
        <source>A command text for the automation link cannot hold a NUL character.</source>
        <translation>Un texte de commande pour la liaison d&apos;automatisation ne peut pas contenir de caractère NUL.</translation>
    </message>
    <message>
        <source>The rig-control automation service (%1) did not answer within %2 ms.</source>
        <translation>Le service d&apos;automatisation de commande du poste (%1) n&apos;a pas répondu en %2 ms.</translation>
    </message>
    <message>
        <source>The automation service gave no rig command object.</source>
        <translation>Le service d&apos;automatisation n&apos;a fourni aucun objet de commande du poste.</translation>
    </message>
    <message>
        <source>The automation service&apos;s object %1 does not offer %2.</source>
        <translation>L&apos;objet %1 du service d&apos;automatisation ne propose pas %2.</translation>
    </message>
    <message>
        <source>The rig-control automation service (%1) is not running.</source>
        <translation>Le service d&apos;automatisation de commande du poste (%1) ne fonctionne pas.</translation>
    </message>
    <message>
        <source>The automation service did not answer.</source>
        <translation>Le service d&apos;automatisation n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>No time was left to call the rig-control automation service (%1).</source>
        <translation>Il ne restait plus de temps pour appeler le service d&apos;automatisation de commande du poste (%1).</translation>
    </message>
    <message>
        <source>The D-Bus session bus has gone.</source>
        <translation>Le bus de session D-Bus a disparu.</translation>
    </message>
    <message>
        <source>No D-Bus session bus: %1</source>
        <translation>Pas de bus de session D-Bus&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Saisissez « %1 --help » pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>Keys a transceiver from a footswitch on a serial port&apos;s modem-control
lines or from a USB foot pedal, through a rig-control server over TCP
or a rig-control application&apos;s automation service on D-Bus. Without
options it opens its window. Qt&apos;s own options, such as -platform and
-style, are taken as well.</source>
        <translation>Passe un émetteur-récepteur en émission à l&apos;aide d&apos;une pédale branchée sur
les lignes de contrôle modem d&apos;un port série, ou d&apos;une pédale USB, via un
serveur de commande du poste en TCP ou le service d&apos;automatisation d&apos;un
logiciel de commande du poste sur D-Bus. Sans option, il ouvre sa fenêtre.
Les options propres à Qt, comme -platform et -style, sont aussi acceptées.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and the licence, and exit.</source>
        <translation>Afficher la version et la licence, et quitter.</translation>
    </message>
    <message>
        <source>List the serial ports found, without opening any: each with its stable /dev/serial/by-id name, its description and the [Ports] line that gives it a port number. Then exit.</source>
        <translation>Lister les ports série trouvés, sans en ouvrir aucun&#xa0;: chacun avec son nom stable sous /dev/serial/by-id, sa description et la ligne [Ports] qui lui donne un numéro de port. Puis quitter.</translation>
    </message>
    <message>
        <source>List the input devices found (USB pedals, keyboards, joysticks), without grabbing any: each with its stable /dev/input/by-id name, its name, vendor:product and the keys it has. Then exit.</source>
        <translation>Lister les périphériques d&apos;entrée trouvés (pédales USB, claviers, manettes), sans en accaparer aucun&#xa0;: chacun avec son nom stable sous /dev/input/by-id, son nom, fabricant:produit et ses touches. Puis quitter.</translation>
    </message>
    <message>
        <source>Print the udev rule that lets the user at the screen read the input device DEVICE (a pedal), with where to save it. Then exit.</source>
        <translation>Afficher la règle udev qui permet à l&apos;utilisateur devant l&apos;écran de lire le périphérique d&apos;entrée DEVICE (une pédale), avec l&apos;endroit où l&apos;enregistrer. Puis quitter.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <source>Open the window with the setup over it: the footswitch&apos;s port and wiring, tested live, and the rig&apos;s link and texts.</source>
        <translation>Ouvrir la fenêtre avec la configuration par-dessus : le port et le câblage de la pédale, testés en direct, ainsi que la liaison et les textes du poste.</translation>
    </message>
    <message>
        <source>Show how this machine schedules the thread that waits for the footswitch&apos;s edge: real-time where allowed, else normal. Then exit.</source>
        <translation>Montrer comment cette machine ordonnance le fil qui attend le front de la pédale : en temps réel là où c&apos;est permis, sinon normal. Puis quitter.</translation>
    </message>
    <message>
        <source>The footswitch&apos;s edge thread: %1
</source>
        <translation>Fil du front de la pédale : %1
</translation>
    </message>
</context>
<context>
    <name>Footswitch</name>
    <message>
        <source>&quot;%1&quot; is not a port number.</source>
        <translation>« %1 » n&apos;est pas un numéro de port.</translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>%1

These serial ports exist. Choose the footswitch&apos;s port to use it as COM%2:</source>
        <translation>%1

Ces ports série existent. Choisissez celui de la pédale pour l&apos;utiliser comme COM%2&#xa0;:</translation>
    </message>
    <message>
        <source>COM%1: %2 went away (unplugged?) — the footswitch is off. Press OPEN when it is back.</source>
        <translation>COM%1&#xa0;: %2 a disparu (débranché&#xa0;?) — la pédale est désactivée. Appuyez sur OPEN quand il est de retour.</translation>
    </message>
    <message>
        <source>Transmit time-out after %1 s: release the footswitch to transmit again.</source>
        <translation>Durée d&apos;émission dépassée après %1 s&#xa0;: relâchez la pédale pour émettre à nouveau.</translation>
    </message>
    <message>
        <source>The footswitch line is chattering: check the switch and cable. The rig was told receive, and the switch is ignored until it keeps still for a second.</source>
        <translation>La ligne de la pédale oscille&#xa0;: vérifiez la pédale et le câble. Le poste a été mis en réception, et la pédale est ignorée jusqu&apos;à ce qu&apos;elle reste stable une seconde.</translation>
    </message>
    <message>
        <source>The pedal %1 went away (unplugged?) — the footswitch is off. Press OPEN when it is back.</source>
        <translation>La pédale %1 a disparu (débranchée&#xa0;?) — la pédale est désactivée. Appuyez sur OPEN quand elle est de retour.</translation>
    </message>
</context>
<context>
    <name>FootswitchSettings</name>
    <message>
        <source>Nothing was opened.</source>
        <translation>Rien n&apos;a été ouvert.</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; in [Setup] of %3: %1 must be DSR, CTS, DCD or RI.</source>
        <translation>%1=&quot;%2&quot; dans [Setup] de %3&#xa0;: %1 doit valoir DSR, CTS, DCD ou RI.</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; in [Setup] of %3: %1 must be DTR or RTS.</source>
        <translation>%1=&quot;%2&quot; dans [Setup] de %3&#xa0;: %1 doit valoir DTR ou RTS.</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; in [Setup] of %3: %1 must be HIGH or LOW.</source>
        <translation>%1=&quot;%2&quot; dans [Setup] de %3&#xa0;: %1 doit valoir HIGH ou LOW.</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; in [Setup] of %3: %1 must be a whole number of seconds from 0 to %4 (0: no time-out).</source>
        <translation>%1=&quot;%2&quot; dans [Setup] de %3&#xa0;: %1 doit être un nombre entier de secondes de 0 à %4 (0&#xa0;: pas de limite).</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; in [Setup] of %3: %1 must be the path of an input device, such as /dev/input/by-id/usb-...-event-kbd (empty: the footswitch on the serial port).</source>
        <translation>%1=&quot;%2&quot; dans [Setup] de %3&#xa0;: %1 doit être le chemin d&apos;un périphérique d&apos;entrée, comme /dev/input/by-id/usb-...-event-kbd (vide&#xa0;: la pédale sur le port série).</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; in [Setup] of %3: %1 must be a key or button name such as KEY_B or BTN_0, or its number from 1 to %4.</source>
        <translation>%1=&quot;%2&quot; dans [Setup] de %3&#xa0;: %1 doit être un nom de touche ou de bouton comme KEY_B ou BTN_0, ou son numéro de 1 à %4.</translation>
    </message>
</context>
<context>
    <name>GuardClient</name>
    <message>
        <source>Descriptor %1 is not an open socket.</source>
        <translation>Le descripteur %1 n&apos;est pas une socket ouverte.</translation>
    </message>
    <message>
        <source>A command text for the automation link cannot hold a NUL character.</source>
        <translation>Un texte de commande pour la liaison d&apos;automatisation ne peut pas contenir de caractère NUL.</translation>
    </message>
    <message>
        <source>The guard is not running.</source>
        <translation>Le gardien ne fonctionne pas.</translation>
    </message>
    <message>
        <source>A command text for the guard may be at most %1 bytes long.</source>
        <translation>Un texte de commande pour le gardien ne peut dépasser %1 octets.</translation>
    </message>
    <message>
        <source>The guard that unkeys the rig if Gorvik dies has ended; Gorvik carries on without it.</source>
        <translation>Le gardien qui repasse le poste en réception si Gorvik s&apos;arrête brutalement s&apos;est terminé&#xa0;; Gorvik continue sans lui.</translation>
    </message>
    <message>
        <source>The guard that unkeys the rig if Gorvik dies has ended (%1); Gorvik carries on without it.</source>
        <translation>Le gardien qui repasse le poste en réception si Gorvik s&apos;arrête brutalement s&apos;est terminé (%1)&#xa0;; Gorvik continue sans lui.</translation>
    </message>
</context>
<context>
    <name>GuardProcess</name>
    <message>
        <source>The guard is already running.</source>
        <translation>Le gardien fonctionne déjà.</translation>
    </message>
    <message>
        <source>Cannot start the guard %1: %2</source>
        <translation>Impossible de démarrer le gardien %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it did not answer within %1 s</source>
        <translation>il n&apos;a pas répondu en %1 s</translation>
    </message>
    <message>
        <source>it ended at once</source>
        <translation>il s&apos;est terminé aussitôt</translation>
    </message>
    <message>
        <source>it ended at once (%1)</source>
        <translation>il s&apos;est terminé aussitôt (%1)</translation>
    </message>
    <message>
        <source>it is from another version of Gorvik</source>
        <translation>il provient d&apos;une autre version de Gorvik</translation>
    </message>
    <message>
        <source>killed by signal %1 (%2)</source>
        <translation>tué par le signal %1 (%2)</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <translation>code de sortie %1</translation>
    </message>
</context>
<context>
    <name>InputDeviceIdentities</name>
    <message>
        <source>%1 is not an input device.</source>
        <translation>%1 n&apos;est pas un périphérique d&apos;entrée.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 ne peut pas être lu&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>InputDeviceLine</name>
    <message>
        <source>%1 (%2) is held by another program, which takes all of its keys. Close that program, then press OPEN again.</source>
        <translation>%1 (%2) est accaparé par un autre programme, qui prend toutes ses touches. Fermez ce programme, puis appuyez à nouveau sur OPEN.</translation>
    </message>
    <message>
        <source>%1 (%2) cannot be taken for Gorvik alone: %3.</source>
        <translation>%1 (%2) ne peut pas être réservé à Gorvik seul&#xa0;: %3.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 ne peut pas être ouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <source>save the line
%1
as %2 (gorvik --udev-rule %3 prints it)</source>
        <translation>enregistrez la ligne
%1
sous %2 (gorvik --udev-rule %3 l&apos;affiche)</translation>
    </message>
    <message>
        <source>save the line that gorvik --udev-rule %1 prints as %2</source>
        <translation>enregistrez la ligne qu&apos;affiche gorvik --udev-rule %1 sous %2</translation>
    </message>
    <message>
        <source>No permission to read %1. Input devices belong to root and the group &quot;input&quot; unless a udev rule gives one to the user at the screen. Either:

- let your login read this device, and only this one: %2, then unplug the device and plug it in again; or

- join the group &quot;input&quot; (sudo adduser $USER input, then log out and in again). Note that this lets every program you run read every keyboard, passwords included.</source>
        <translation>Pas la permission de lire %1. Les périphériques d&apos;entrée appartiennent à root et au groupe « input », sauf si une règle udev en confie un à l&apos;utilisateur devant l&apos;écran. Au choix&#xa0;:

- laissez votre session lire ce périphérique, et lui seul&#xa0;: %2, puis débranchez-le et rebranchez-le&#xa0;; ou

- rejoignez le groupe « input » (sudo adduser $USER input, puis déconnectez-vous et reconnectez-vous). Sachez qu&apos;alors tout programme que vous lancez peut lire tous les claviers, mots de passe compris.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 autres</translation>
    </message>
    <message>
        <source>It has no keys at all.</source>
        <translation>Il n&apos;a aucune touche.</translation>
    </message>
    <message>
        <source>Its keys: %1.</source>
        <translation>Ses touches&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The pedal %1 is not open.</source>
        <translation>La pédale %1 n&apos;est pas ouverte.</translation>
    </message>
    <message>
        <source>%1 is not an input device (%2). INPUTDEVICE in [Setup] of %3 must name one; gorvik --list-inputs lists them.</source>
        <translation>%1 n&apos;est pas un périphérique d&apos;entrée (%2). INPUTDEVICE dans [Setup] de %3 doit en nommer un ; gorvik --list-inputs les énumère.</translation>
    </message>
    <message>
        <source>%1 does not exist: is the pedal plugged in? gorvik --list-inputs lists the input devices; INPUTDEVICE in [Setup] of %2 names the one to use.</source>
        <translation>%1 n&apos;existe pas : la pédale est-elle branchée ? gorvik --list-inputs énumère les périphériques d&apos;entrée ; INPUTDEVICE dans [Setup] de %2 nomme celui à utiliser.</translation>
    </message>
    <message>
        <source>%1 (%2) has no key %3. %4 Set INPUTKEY in [Setup] of %5 to the key your pedal sends; gorvik --list-inputs lists the keys of every input device.</source>
        <translation>%1 (%2) n&apos;a pas de touche %3. %4 Réglez INPUTKEY dans [Setup] de %5 sur la touche qu&apos;envoie votre pédale ; gorvik --list-inputs énumère les touches de chaque périphérique d&apos;entrée.</translation>
    </message>
</context>
<context>
    <name>InputDeviceList</name>
    <message>
        <source>not an input device</source>
        <translation>pas un périphérique d&apos;entrée</translation>
    </message>
    <message>
        <source>no permission to read it (gorvik --udev-rule DEVICE prints the udev rule that allows it)</source>
        <translation>pas la permission de le lire (gorvik --udev-rule DEVICE affiche la règle udev qui le permet)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 et %2 autres</translation>
    </message>
    <message>
        <source>No input devices found. A USB pedal shows up here once it is plugged in.
</source>
        <translation>Aucun périphérique d&apos;entrée trouvé. Une pédale USB apparaît ici une fois branchée.
</translation>
    </message>
    <message>
        <source>Input devices found (none was grabbed):
</source>
        <translation>Périphériques d&apos;entrée trouvés (aucun n&apos;a été accaparé)&#xa0;:
</translation>
    </message>
    <message>
        <source>  stable name:    %1
</source>
        <translation>  nom stable&#xa0;:        %1
</translation>
    </message>
    <message>
        <source>  name:           %1
</source>
        <translation>  nom&#xa0;:               %1
</translation>
    </message>
    <message>
        <source>  vendor:product: %1
</source>
        <translation>  fabricant:produit&#xa0;: %1
</translation>
    </message>
    <message>
        <source>  keys:           %1
</source>
        <translation>  touches&#xa0;:           %1
</translation>
    </message>
    <message>
        <source>  cannot be read: %1
</source>
        <translation>  illisible&#xa0;:         %1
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
Pour utiliser une pédale, écrivez son nom stable (sinon son périphérique) et
l&apos;une de ses touches dans [Setup] de GORVIK.ini, par exemple&#xa0;:
  INPUTDEVICE=/dev/input/by-id/usb-Example_FootSwitch-event-kbd
  INPUTKEY=KEY_B
Une pédale qui annonce beaucoup de touches n&apos;en envoie qu&apos;une ou quelques-unes&#xa0;:
evtest montre lesquelles.
</translation>
    </message>
</context>
<context>
    <name>Keyer</name>
    <message>
        <source>The rig server %1:%2 has stopped reading: %3 bytes are still waiting, so this command was not sent.</source>
        <translation>Le serveur du poste %1:%2 ne lit plus&#xa0;: %3 octets sont encore en attente, cette commande n&apos;a donc pas été envoyée.</translation>
    </message>
    <message>
        <source>The TCP link to the rig server %1:%2 is not connected.</source>
        <translation>La liaison TCP vers le serveur du poste %1:%2 n&apos;est pas connectée.</translation>
    </message>
    <message>
        <source>The footswitch&apos;s transmit did not reach the rig: %1</source>
        <translation>L&apos;émission demandée par la pédale n&apos;a pas atteint le poste&#xa0;: %1</translation>
    </message>
    <message>
        <source>The footswitch&apos;s receive did not reach the rig, which may still be transmitting: %1
Gorvik keeps trying to send receive.</source>
        <translation>La réception demandée par la pédale n&apos;a pas atteint le poste, qui émet peut-être encore&#xa0;: %1
Gorvik continue d&apos;essayer d&apos;envoyer la réception.</translation>
    </message>
    <message>
        <source>The connection to the rig server %1 was lost (%2). The rig may still be transmitting: Gorvik reconnects and sends receive first.</source>
        <translation>La connexion au serveur du poste %1 a été perdue (%2). Le poste émet peut-être encore&#xa0;: Gorvik se reconnecte et envoie d&apos;abord la réception.</translation>
    </message>
    <message>
        <source>The connection to the rig server %1 was lost (%2). Gorvik reconnects.</source>
        <translation>La connexion au serveur du poste %1 a été perdue (%2). Gorvik se reconnecte.</translation>
    </message>
    <message>
        <source>The rig-control automation service was lost (%1). The rig may still be transmitting: Gorvik looks for the service again and sends receive first.</source>
        <translation>Le service d&apos;automatisation du contrôle du poste a été perdu (%1). Le poste émet peut-être encore&#xa0;: Gorvik recherche le service et envoie d&apos;abord la réception.</translation>
    </message>
    <message>
        <source>The rig-control automation service was lost (%1). Gorvik looks for it again.</source>
        <translation>Le service d&apos;automatisation du contrôle du poste a été perdu (%1). Gorvik le recherche.</translation>
    </message>
    <message>
        <source>the receive command did not leave within a second (%1 bytes still waiting).</source>
        <translation>la commande de réception n&apos;est pas partie en une seconde (%1 octets en attente).</translation>
    </message>
</context>
<context>
    <name>PedalFinder</name>
    <message>
        <source>No input device was found in %1.</source>
        <translation>Aucun périphérique d&apos;entrée n&apos;a été trouvé dans %1.</translation>
    </message>
    <message>
        <source>No input device with keys can be read: gorvik --list-inputs says why for each, and gorvik --udev-rule DEVICE prints the rule that lets you read one.</source>
        <translation>Aucun périphérique d&apos;entrée à touches ne peut être lu&#xa0;: gorvik --list-inputs dit pourquoi pour chacun, et gorvik --udev-rule PÉRIPHÉRIQUE affiche la règle qui vous permet d&apos;en lire un.</translation>
    </message>
    <message>
        <source>%1 went away (unplugged?).</source>
        <translation>%1 a disparu (débranché&#xa0;?).</translation>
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
        <translation>COM%1 : %2 (introuvable)</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <source>serial number %1</source>
        <translation>numéro de série %1</translation>
    </message>
    <message>
        <source>no description</source>
        <translation>pas de description</translation>
    </message>
    <message>
        <source>No serial ports found. A USB serial adapter shows up here once it is plugged in.
</source>
        <translation>Aucun port série trouvé. Un adaptateur série USB apparaît ici une fois branché.
</translation>
    </message>
    <message>
        <source>Serial ports found (none was opened):
</source>
        <translation>Ports série trouvés (aucun n&apos;a été ouvert)&#xa0;:
</translation>
    </message>
    <message>
        <source>  stable name:  %1
</source>
        <translation>  nom stable&#xa0;:    %1
</translation>
    </message>
    <message>
        <source>  description:  %1
</source>
        <translation>  description&#xa0;:   %1
</translation>
    </message>
    <message>
        <source>  [Ports] line: %1  (already there: port number %2)
</source>
        <translation>  ligne [Ports]&#xa0;: %1  (déjà présente&#xa0;: numéro de port %2)
</translation>
    </message>
    <message>
        <source>  [Ports] line: none needed, it is port number %1 by default
</source>
        <translation>  ligne [Ports]&#xa0;: inutile, c&apos;est le port numéro %1 par défaut
</translation>
    </message>
    <message>
        <source>  [Ports] line: %1  (suggested)
</source>
        <translation>  ligne [Ports]&#xa0;: %1  (suggérée)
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
Pour utiliser un port, ajoutez sa ligne à la section [Ports] de
  %1
et saisissez son numéro dans la case « Port COM (1-32) ». Le numéro suggéré
est le plus petit que [Ports] n&apos;utilise pas encore et qu&apos;aucun port /dev/ttyS
listé n&apos;a par défaut&#xa0;; tout autre numéro libre convient aussi. La ligne utilise
le nom stable quand il existe, afin que le numéro reste attaché à son adaptateur
quel que soit l&apos;ordre dans lequel les adaptateurs sont branchés.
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
        <translation>Licence GPLv3+&#xa0;: GNU GPL version 3 ou ultérieure &lt;https://gnu.org/licenses/gpl.html&gt;.
Ceci est un logiciel libre&#xa0;: vous êtes libre de le modifier et de le redistribuer.
Il n&apos;y a AUCUNE GARANTIE, dans la mesure permise par la loi.
</translation>
    </message>
</context>
<context>
    <name>QtMessageBoxes</name>
    <message>
        <source>Setup…</source>
        <translation>Configuration…</translation>
    </message>
</context>
<context>
    <name>RealtimeScheduling</name>
    <message>
        <source>real-time, round-robin at priority %1 (RLIMIT_RTPRIO allows it)</source>
        <translation>temps réel, round-robin à la priorité %1 (RLIMIT_RTPRIO le permet)</translation>
    </message>
    <message>
        <source>real-time, round-robin at priority %1 (granted by RealtimeKit)</source>
        <translation>temps réel, round-robin à la priorité %1 (accordé par RealtimeKit)</translation>
    </message>
    <message>
        <source>normal priority (neither RLIMIT_RTPRIO nor RealtimeKit allows real-time)</source>
        <translation>priorité normale (ni RLIMIT_RTPRIO ni RealtimeKit ne permettent le temps réel)</translation>
    </message>
</context>
<context>
    <name>RigPresets</name>
    <message>
        <source>Hamlib rigctld, any rig it knows</source>
        <translation>Hamlib rigctld, tout poste qu&apos;il connaît</translation>
    </message>
    <message>
        <source>Kenwood, Elecraft (CAT) through a bridge</source>
        <translation>Kenwood, Elecraft (CAT) par une passerelle</translation>
    </message>
    <message>
        <source>Yaesu, newer CAT commands, through a bridge</source>
        <translation>Yaesu, commandes CAT récentes, par une passerelle</translation>
    </message>
    <message>
        <source>Icom (CI-V) through a bridge</source>
        <translation>Icom (CI-V) par une passerelle</translation>
    </message>
    <message>
        <source>Corvane&apos;s automation service</source>
        <translation>Le service d&apos;automatisation de Corvane</translation>
    </message>
</context>
<context>
    <name>RigTest</name>
    <message>
        <source>Give the server&apos;s address and a port number from 1 to 65535.</source>
        <translation>Indiquez l&apos;adresse du serveur et un numéro de port de 1 à 65535.</translation>
    </message>
    <message>
        <source>Connecting to %1:%2…</source>
        <translation>Connexion à %1:%2…</translation>
    </message>
    <message>
        <source>Transmitting: the transmit text went out.</source>
        <translation>Émission : le texte d&apos;émission est parti.</translation>
    </message>
    <message>
        <source>Nothing answered at %1:%2. Is the server or bridge running there?</source>
        <translation>Rien n&apos;a répondu à %1:%2. Le serveur ou la passerelle y tourne-t-il ?</translation>
    </message>
    <message>
        <source>Keyed for %1 s, then unkeyed.</source>
        <translation>Émission pendant %1 s, puis retour en réception.</translation>
    </message>
    <message>
        <source>The server answered nothing (a bridge passes on only what the rig says; many rigs say nothing to these commands).</source>
        <translation>Le serveur n&apos;a rien répondu (une passerelle ne transmet que ce que dit le poste ; beaucoup de postes ne disent rien à ces commandes).</translation>
    </message>
    <message>
        <source>The server answered: %1</source>
        <translation>Le serveur a répondu : %1</translation>
    </message>
    <message>
        <source>The connection to %1:%2 failed: %3.</source>
        <translation>La connexion à %1:%2 a échoué : %3.</translation>
    </message>
    <message>
        <source>The rig may still be transmitting: check it now.</source>
        <translation>Le poste émet peut-être encore : vérifiez-le maintenant.</translation>
    </message>
    <message>
        <source>Calling the automation service…</source>
        <translation>Appel du service d&apos;automatisation…</translation>
    </message>
    <message>
        <source>Transmitting: the automation service took the transmit call.</source>
        <translation>Émission : le service d&apos;automatisation a accepté l&apos;appel d&apos;émission.</translation>
    </message>
    <message>
        <source>Keyed for %1 s, then unkeyed. The automation service took both calls.</source>
        <translation>Émission pendant %1 s, puis retour en réception. Le service d&apos;automatisation a accepté les deux appels.</translation>
    </message>
    <message>
        <source>The transmit call got no answer (%1); receive follows.</source>
        <translation>L&apos;appel d&apos;émission est resté sans réponse (%1) ; la réception suit.</translation>
    </message>
    <message>
        <source>The receive call failed: %1 The rig may still be transmitting: check it now.</source>
        <translation>L&apos;appel de réception a échoué : %1 Le poste émet peut-être encore : vérifiez-le maintenant.</translation>
    </message>
</context>
<context>
    <name>RunningInstance</name>
    <message>
        <source>no answer within %1 s</source>
        <translation>pas de réponse en %1 s</translation>
    </message>
</context>
<context>
    <name>SerialPortLine</name>
    <message>
        <source>COM%1: %2 does not let the program set its DTR and RTS lines (%3), so the footswitch cannot be read.</source>
        <translation>COM%1&#xa0;: %2 ne permet pas au programme de régler ses lignes DTR et RTS (%3), la pédale ne peut donc pas être lue.</translation>
    </message>
    <message>
        <source>COM%1: %2 is in use by another program. Close that program, then press OPEN again.</source>
        <translation>COM%1&#xa0;: %2 est utilisé par un autre programme. Fermez ce programme, puis appuyez à nouveau sur OPEN.</translation>
    </message>
    <message>
        <source>COM%1: no permission to open %2. Add your user to the dialout group (sudo adduser $USER dialout), then log in again.</source>
        <translation>COM%1&#xa0;: pas la permission d&apos;ouvrir %2. Ajoutez votre utilisateur au groupe dialout (sudo adduser $USER dialout), puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>COM%1: %2 does not exist.</source>
        <translation>COM%1&#xa0;: %2 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>COM%1: %2 cannot be opened: %3.</source>
        <translation>COM%1&#xa0;: %2 ne peut pas être ouvert&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The footswitch&apos;s port is closed.</source>
        <translation>Le port de la pédale est fermé.</translation>
    </message>
    <message>
        <source>%1 does not let the program set its DTR and RTS lines (%2).</source>
        <translation>%1 ne laisse pas le programme régler ses lignes DTR et RTS (%2).</translation>
    </message>
    <message>
        <source>COM%1: %2 does not exist. Check the port number, or name the device for it in %3 ([Ports] COM%1=/dev/ttyUSB0).</source>
        <translation>COM%1&#xa0;: %2 n&apos;existe pas. Vérifiez le numéro de port, ou indiquez son périphérique dans %3 ([Ports] COM%1=/dev/ttyUSB0).</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Could not write %1: the file or its folder cannot be written.</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: le fichier ou son dossier est protégé en écriture.</translation>
    </message>
    <message>
        <source>Could not read %1, so it was not written.</source>
        <translation>Impossible de lire %1, il n&apos;a donc pas été écrit.</translation>
    </message>
    <message>
        <source>Could not keep a copy of the unreadable %1, so it was not written.</source>
        <translation>Impossible de garder une copie du fichier illisible %1, il n&apos;a donc pas été écrit.</translation>
    </message>
    <message>
        <source>%1 changed while it was written and could not be read cleanly; some of its lines may be lost.</source>
        <translation>%1 a changé pendant son écriture et n&apos;a pas pu être relu proprement&#xa0;; certaines de ses lignes sont peut-être perdues.</translation>
    </message>
    <message>
        <source>%1 changed while it was written and is no text now, so it was not written.</source>
        <translation>%1 a changé pendant l&apos;écriture et n&apos;est plus un texte, il n&apos;a donc pas été écrit.</translation>
    </message>
    <message>
        <source>%1 kept changing while it was written, so it was not written.</source>
        <translation>%1 n&apos;a cessé de changer pendant l&apos;écriture, il n&apos;a donc pas été écrit.</translation>
    </message>
</context>
<context>
    <name>SetupDialog</name>
    <message>
        <source>Gorvik setup</source>
        <translation>Configuration de Gorvik</translation>
    </message>
    <message>
        <source>Footswitch</source>
        <translation>Pédale</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port :</translation>
    </message>
    <message>
        <source>&amp;Input line:</source>
        <translation>L&amp;igne d&apos;entrée :</translation>
    </message>
    <message>
        <source>&amp;Source line:</source>
        <translation>Ligne d&apos;&amp;alimentation :</translation>
    </message>
    <message>
        <source>&amp;Active level:</source>
        <translation>Niveau a&amp;ctif :</translation>
    </message>
    <message>
        <source>Transmit &amp;time-out:</source>
        <translation>&amp;Délai d&apos;émission :</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>Relâchée</translation>
    </message>
    <message>
        <source>Find my wiring</source>
        <translation>Trouver le câblage</translation>
    </message>
    <message>
        <source>&amp;Detect</source>
        <translation>&amp;Détecter</translation>
    </message>
    <message>
        <source>Rig</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>&amp;Rig or server:</source>
        <translation>Poste ou &amp;serveur :</translation>
    </message>
    <message>
        <source>CI-V a&amp;ddress (hex):</source>
        <translation>A&amp;dresse CI-V (hex) :</translation>
    </message>
    <message>
        <source>&amp;Link:</source>
        <translation>&amp;Liaison :</translation>
    </message>
    <message>
        <source>Server &amp;address:</source>
        <translation>&amp;Adresse du serveur :</translation>
    </message>
    <message>
        <source>Server p&amp;ort:</source>
        <translation>P&amp;ort du serveur :</translation>
    </message>
    <message>
        <source>T&amp;X text:</source>
        <translation>Texte T&amp;X :</translation>
    </message>
    <message>
        <source>R&amp;X text:</source>
        <translation>Texte R&amp;X :</translation>
    </message>
    <message>
        <source>Use the automation service&apos;s &amp;PTT call</source>
        <translation>Utiliser l&apos;appel &amp;PTT du service d&apos;automatisation</translation>
    </message>
    <message>
        <source>&lt;b&gt;Test keys the rig: it transmits for one second.&lt;/b&gt; Connect an antenna or a dummy load and choose a free frequency first.</source>
        <translation>&lt;b&gt;Le test fait émettre le poste pendant une seconde.&lt;/b&gt; Branchez d&apos;abord une antenne ou une charge fictive et choisissez une fréquence libre.</translation>
    </message>
    <message>
        <source>&amp;Test (transmits for 1 s)</source>
        <translation>&amp;Tester (émet pendant 1 s)</translation>
    </message>
    <message>
        <source>Footswitch position</source>
        <translation>Position de la pédale</translation>
    </message>
    <message>
        <source>Test result</source>
        <translation>Résultat du test</translation>
    </message>
    <message>
        <source>What the detection saw</source>
        <translation>Ce que la détection a vu</translation>
    </message>
    <message>
        <source>Raises DTR and lowers RTS, then the other way round, and reads DSR, CTS, DCD and RI each way.</source>
        <translation>Lève DTR et baisse RTS, puis l&apos;inverse, et lit DSR, CTS, DCD et RI à chaque fois.</translation>
    </message>
    <message>
        <source>HIGH: the line raised means pressed</source>
        <translation>HIGH : ligne levée = appuyée</translation>
    </message>
    <message>
        <source>LOW: the line lowered means pressed</source>
        <translation>LOW : ligne baissée = appuyée</translation>
    </message>
    <message>
        <source>No serial port was found. Plug the adapter in, then open the setup again.</source>
        <translation>Aucun port série n&apos;a été trouvé. Branchez l&apos;adaptateur, puis rouvrez la configuration.</translation>
    </message>
    <message>
        <source>Reading COM%1 through the open footswitch: nothing is keyed while the setup is open.</source>
        <translation>Lecture de COM%1 par la pédale ouverte : rien n&apos;émet tant que la configuration est ouverte.</translation>
    </message>
    <message>
        <source>Reading COM%1 (%2). Press the switch: the light follows it; nothing is keyed.</source>
        <translation>Lecture de COM%1 (%2). Appuyez sur la pédale : le voyant la suit ; rien n&apos;émet.</translation>
    </message>
    <message>
        <source>No port</source>
        <translation>Aucun port</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Appuyée</translation>
    </message>
    <message>
        <source>The port is not open, so nothing can be read: %1</source>
        <translation>Le port n&apos;est pas ouvert, rien ne peut être lu : %1</translation>
    </message>
    <message>
        <source>The lines could not be read: %1</source>
        <translation>Les lignes n&apos;ont pas pu être lues : %1</translation>
    </message>
    <message>
        <source>Step 2 of 2: release the switch, then press Detect again.</source>
        <translation>Étape 2 sur 2 : relâchez la pédale, puis appuyez de nouveau sur Détecter.</translation>
    </message>
    <message>
        <source>Step 1 of 2: hold the switch down, then press Detect.</source>
        <translation>Étape 1 sur 2 : maintenez la pédale enfoncée, puis appuyez sur Détecter.</translation>
    </message>
    <message>
        <source>Other (the texts below)</source>
        <translation>Autre (les textes ci-dessous)</translation>
    </message>
    <message>
        <source>Automation service (OLE, Corvane)</source>
        <translation>Service d&apos;automatisation (OLE, Corvane)</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no CI-V address: two hex digits from 01 to DF, as the rig&apos;s menu shows it (94 for an IC-7300, A4 for an IC-705).</source>
        <translation>« %1 » n&apos;est pas une adresse CI-V : deux chiffres hexadécimaux de 01 à DF, tels que le menu du poste les affiche (94 pour un IC-7300, A4 pour un IC-705).</translation>
    </message>
    <message>
        <source>OPEN is pressed: clear it in the main window to change the link or to test it (the test uses a connection of its own).</source>
        <translation>OPEN est enfoncé : relâchez-le dans la fenêtre principale pour changer la liaison ou la tester (le test utilise sa propre connexion).</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>Les réglages n&apos;ont pas été enregistrés : %1</translation>
    </message>
    <message>
        <source>&amp;Footswitch:</source>
        <translation>&amp;Type de pédale&#xa0;:</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Port série</translation>
    </message>
    <message>
        <source>Pedal (USB or other input device)</source>
        <translation>Pédale USB (ou autre périphérique d&apos;entrée)</translation>
    </message>
    <message>
        <source>Reading the pedal %1, key %2, through the open footswitch: nothing is keyed while the setup is open. Clear OPEN to take another pedal or key.</source>
        <translation>Lecture de la pédale %1, touche %2, par la pédale ouverte&#xa0;: rien n&apos;est émis tant que la configuration est ouverte. Désactivez OPEN pour prendre une autre pédale ou une autre touche.</translation>
    </message>
    <message>
        <source>Pedal: %1 (%2), key %3. The light follows it; nothing is keyed. Choose &quot;Pedal&quot; again to take another key.</source>
        <translation>Pédale&#xa0;: %1 (%2), touche %3. Le voyant la suit&#xa0;; rien n&apos;est émis. Choisissez à nouveau «&#xa0;Pédale USB&#xa0;» pour prendre une autre touche.</translation>
    </message>
    <message>
        <source>Press your pedal now</source>
        <translation>Appuyez sur la pédale</translation>
    </message>
    <message>
        <source>Press your pedal first: Gorvik takes the device and the key that moved.</source>
        <translation>Appuyez d&apos;abord sur votre pédale&#xa0;: Gorvik retient le périphérique et la touche qui ont bougé.</translation>
    </message>
    <message>
        <source>Press your pedal now: the first key pressed on any input device Gorvik can read is taken. None is taken from other programs; nothing is keyed. Input devices watched: %1.</source>
        <translation>Appuyez maintenant sur votre pédale&#xa0;: la première touche enfoncée sur un périphérique d&apos;entrée que Gorvik peut lire est retenue. Aucun n&apos;est retiré aux autres programmes&#xa0;; rien n&apos;est émis. Périphériques d&apos;entrée surveillés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Press your pedal now: the first key pressed on any input device Gorvik can read is taken. None is taken from other programs; nothing is keyed. Input devices watched: %1. Set now: %2, key %3.</source>
        <translation>Appuyez maintenant sur votre pédale&#xa0;: la première touche enfoncée sur un périphérique d&apos;entrée que Gorvik peut lire est retenue. Aucun n&apos;est retiré aux autres programmes&#xa0;; rien n&apos;est émis. Périphériques d&apos;entrée surveillés&#xa0;: %1. Réglage actuel&#xa0;: %2, touche %3.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>OLE Link - PORT %1: OPEN</source>
        <translation>Liaison OLE - PORT %1&#xa0;: OUVERT</translation>
    </message>
    <message>
        <source>OLE Link - PORT%1: CLOSED</source>
        <translation>Liaison OLE - PORT%1&#xa0;: FERMÉ</translation>
    </message>
    <message>
        <source>TCP: %1 Port %2 - PORT %3: OPEN</source>
        <translation>TCP&#xa0;: %1 port %2 - PORT %3&#xa0;: OUVERT</translation>
    </message>
    <message>
        <source>TCP: %1 Port %2 - PORT%3: CLOSED</source>
        <translation>TCP&#xa0;: %1 port %2 - PORT%3&#xa0;: FERMÉ</translation>
    </message>
    <message>
        <source>TCP Disconnected - PORT %1: OPEN</source>
        <translation>TCP déconnecté - PORT %1&#xa0;: OUVERT</translation>
    </message>
    <message>
        <source>TCP Disconnected - PORT%1: CLOSED</source>
        <translation>TCP déconnecté - PORT%1&#xa0;: FERMÉ</translation>
    </message>
    <message>
        <source>OLE Link - PEDAL %1: OPEN</source>
        <translation>Liaison OLE - PÉDALE %1&#xa0;: OUVERT</translation>
    </message>
    <message>
        <source>OLE Link - PEDAL %1: CLOSED</source>
        <translation>Liaison OLE - PÉDALE %1&#xa0;: FERMÉ</translation>
    </message>
    <message>
        <source>TCP: %1 Port %2 - PEDAL %3: OPEN</source>
        <translation>TCP&#xa0;: %1 port %2 - PÉDALE %3&#xa0;: OUVERT</translation>
    </message>
    <message>
        <source>TCP: %1 Port %2 - PEDAL %3: CLOSED</source>
        <translation>TCP&#xa0;: %1 port %2 - PÉDALE %3&#xa0;: FERMÉ</translation>
    </message>
    <message>
        <source>TCP Disconnected - PEDAL %1: OPEN</source>
        <translation>TCP déconnecté - PÉDALE %1&#xa0;: OUVERT</translation>
    </message>
    <message>
        <source>TCP Disconnected - PEDAL %1: CLOSED</source>
        <translation>TCP déconnecté - PÉDALE %1&#xa0;: FERMÉ</translation>
    </message>
</context>
<context>
    <name>StatusView</name>
    <message>
        <source>Port closed</source>
        <translation>Port fermé</translation>
    </message>
    <message>
        <source>Manual PTT holds the footswitch</source>
        <translation>Le PTT manuel prend le pas sur la pédale</translation>
    </message>
    <message>
        <source>Port open</source>
        <translation>Port ouvert</translation>
    </message>
</context>
<context>
    <name>SwitchProbe</name>
    <message>
        <source>The footswitch&apos;s port closed.</source>
        <translation>Le port de la pédale s&apos;est fermé.</translation>
    </message>
    <message>
        <source>%1 went away (unplugged?).</source>
        <translation>%1 a disparu (débranché ?).</translation>
    </message>
</context>
<context>
    <name>TcpConnector</name>
    <message>
        <source>TCP Port not defined</source>
        <translation>Port TCP non défini</translation>
    </message>
    <message>
        <source>TCP ERROR - HOST = %1 PORT = %2</source>
        <translation>ERREUR TCP - HÔTE = %1 PORT = %2</translation>
    </message>
    <message>
        <source>The rig server %1:%2 did not answer.</source>
        <translation>Le serveur du poste %1:%2 n&apos;a pas répondu.</translation>
    </message>
</context>
<context>
    <name>TcpKeepAlive</name>
    <message>
        <source>Cannot set %1 on the TCP link: %2</source>
        <translation>Impossible de régler %1 sur la liaison TCP&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TcpLink</name>
    <message>
        <source>&quot;%1&quot; is not a TCP port number.</source>
        <translation>« %1 » n&apos;est pas un numéro de port TCP.</translation>
    </message>
</context>
<context>
    <name>UdevRule</name>
    <message>
        <source># Lets the user at the screen read %1 (%2) for Gorvik.
# Save this as %3, then unplug the device and plug it in again.
</source>
        <translation># Permet à l&apos;utilisateur devant l&apos;écran de lire %1 (%2) pour Gorvik.
# Enregistrez ceci sous %3, puis débranchez le périphérique et rebranchez-le.
</translation>
    </message>
</context>
<context>
    <name>WiringDetector</name>
    <message>
        <source>follows DTR</source>
        <translation>suit DTR</translation>
    </message>
    <message>
        <source>follows RTS</source>
        <translation>suit RTS</translation>
    </message>
    <message>
        <source>stays high</source>
        <translation>reste haut</translation>
    </message>
    <message>
        <source>stays low</source>
        <translation>reste bas</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Input line %1, source line %2, active %3.</source>
        <translation>Ligne d&apos;entrée %1, ligne source %2, active %3.</translation>
    </message>
    <message>
        <source>low</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>high</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>No line followed the switch: DSR, CTS, DCD and RI read the same with the switch held and released. Check that the switch is wired to this port, and hold it down for the first reading.</source>
        <translation>Aucune ligne n&apos;a suivi la pédale&#xa0;: DSR, CTS, DCD et RI se lisent pareil pédale enfoncée et relâchée. Vérifiez que la pédale est câblée sur ce port, et tenez-la enfoncée pour la première lecture.</translation>
    </message>
    <message>
        <source>%1 all followed the switch: it seems to join several inputs. Wire it to one input only.</source>
        <translation>%1 ont tous suivi la pédale&#xa0;: elle semble relier plusieurs entrées. Câblez-la sur une seule entrée.</translation>
    </message>
    <message>
        <source>%1 %2 while the switch is held and %3 when it is released.</source>
        <translation>%1 %2 pédale enfoncée et %3 pédale relâchée.</translation>
    </message>
    <message>
        <source>It follows the switch one way only: the 10 kΩ resistor that joins %1 to %2 seems to be missing.</source>
        <translation>Elle ne suit la pédale que dans un sens&#xa0;: la résistance de 10 kΩ qui relie %1 à %2 semble manquer.</translation>
    </message>
</context>
<context>
    <name>WiringInformation</name>
    <message>
        <source>FOOTSWITCH (PTT) by Mordane</source>
        <translation>PÉDALE (PTT) par Mordane</translation>
    </message>
    <message>
        <source>RS232 WIRING:</source>
        <translation>CÂBLAGE RS232&#xa0;:</translation>
    </message>
    <message>
        <source>- R10K between (7)RTS, (6)DSR</source>
        <translation>- R10K entre (7)RTS, (6)DSR</translation>
    </message>
    <message>
        <source>- PTT between (6)DSR, (4)DTR</source>
        <translation>- PTT entre (6)DSR, (4)DTR</translation>
    </message>
    <message>
        <source>Select a valid com port (1-32)</source>
        <translation>Choisir un port COM valide (1-32)</translation>
    </message>
    <message>
        <source>TRANSCEIVER:</source>
        <translation>ÉMETTEUR-RÉCEPTEUR&#xa0;:</translation>
    </message>
    <message>
        <source>- OLE: Via Corvane (any rig)</source>
        <translation>- OLE&#xa0;: via Corvane (tout poste)</translation>
    </message>
    <message>
        <source>- TCP: Select IP and Port</source>
        <translation>- TCP&#xa0;: choisir IP et port</translation>
    </message>
    <message>
        <source>MACROS (defaults):</source>
        <translation>MACROS (par défaut)&#xa0;:</translation>
    </message>
    <message>
        <source>- TX; TX Mode</source>
        <translation>- TX; mode émission</translation>
    </message>
    <message>
        <source>Click OPEN</source>
        <translation>Cliquer sur OPEN</translation>
    </message>
    <message>
        <source>Option: Check AUTO (opens at startup)</source>
        <translation>Option&#xa0;: cocher AUTO (ouvre au démarrage)</translation>
    </message>
    <message>
        <source>Clicking PTT disables the footswitch</source>
        <translation>Cliquer sur PTT désactive la pédale</translation>
    </message>
</context>
<context>
    <name>frmGORVIK</name>
    <message>
        <source>Keep the window on top</source>
        <translation>Garder la fenêtre au premier plan</translation>
    </message>
    <message>
        <source>Keep Gorvik above the other windows</source>
        <translation>Garder Gorvik au-dessus des autres fenêtres</translation>
    </message>
    <message>
        <source>TOP</source>
        <extracomment>A label of the window&apos;s own, which the messages and the manual name: kept as it is in every language.</extracomment>
        <translation>TOP</translation>
    </message>
    <message>
        <source>On Top</source>
        <translation>Au premier plan</translation>
    </message>
    <message>
        <source>Manual PTT</source>
        <translation>PTT manuel</translation>
    </message>
    <message>
        <source>Switch the rig between transmit and receive by hand; Enter does the same</source>
        <translation>Basculer le poste entre émission et réception à la main&#xa0;; la touche Entrée fait de même</translation>
    </message>
    <message>
        <source>PTT</source>
        <extracomment>A label of the window&apos;s own, which the messages and the manual name: kept as it is in every language.</extracomment>
        <translation>PTT</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help on the footswitch and its wiring</source>
        <translation>Aide sur la pédale et son câblage</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Exit Gorvik; a keyed rig is told to receive first</source>
        <translation>Quitter Gorvik&#xa0;; un poste en émission est d&apos;abord repassé en réception</translation>
    </message>
    <message>
        <source>Exit Gorvik</source>
        <translation>Quitter Gorvik</translation>
    </message>
    <message>
        <source>Open the footswitch port and link</source>
        <translation>Ouvrir le port de la pédale et la liaison</translation>
    </message>
    <message>
        <source>Open the footswitch&apos;s com port and the link to the rig</source>
        <translation>Ouvrir le port COM de la pédale et la liaison avec le poste</translation>
    </message>
    <message>
        <source>OPEN</source>
        <extracomment>A label of the window&apos;s own, which the messages and the manual name: kept as it is in every language.</extracomment>
        <translation>OPEN</translation>
    </message>
    <message>
        <source>Open com port and TCP PORT</source>
        <translation>Ouvrir le port COM et le port TCP</translation>
    </message>
    <message>
        <source>Open the port at start</source>
        <translation>Ouvrir le port au démarrage</translation>
    </message>
    <message>
        <source>Open the footswitch port and the link when Gorvik starts</source>
        <translation>Ouvrir le port de la pédale et la liaison au démarrage de Gorvik</translation>
    </message>
    <message>
        <source>AUTO</source>
        <extracomment>A label of the window&apos;s own, which the messages and the manual name: kept as it is in every language.</extracomment>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>Open Auto at Startup</source>
        <translation>Ouverture automatique au démarrage</translation>
    </message>
    <message>
        <source>RX/TX Commands</source>
        <translation>Commandes RX/TX</translation>
    </message>
    <message>
        <source>Use the automation PTT command</source>
        <translation>Utiliser la commande PTT de l&apos;automatisation</translation>
    </message>
    <message>
        <source>Key any rig with Corvane&apos;s PTT command instead of the command texts (OLE link only)</source>
        <translation>Passer tout poste en émission avec la commande PTT de Corvane au lieu des textes de commande (liaison OLE seulement)</translation>
    </message>
    <message>
        <source>AUTO Command for any rig (OLE only)</source>
        <translation>Commande AUTO pour tout poste (OLE seulement)</translation>
    </message>
    <message>
        <source>Receive command text</source>
        <translation>Texte de commande de réception</translation>
    </message>
    <message>
        <source>Sent to the rig to receive</source>
        <translation>Envoyé au poste pour passer en réception</translation>
    </message>
    <message>
        <source>Macro for RX</source>
        <translation>Macro pour RX</translation>
    </message>
    <message>
        <source>Transmit command text</source>
        <translation>Texte de commande d&apos;émission</translation>
    </message>
    <message>
        <source>Sent to the rig to transmit</source>
        <translation>Envoyé au poste pour passer en émission</translation>
    </message>
    <message>
        <source>Macro for TX</source>
        <translation>Macro pour TX</translation>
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
        <translation>Port COM (pédale)</translation>
    </message>
    <message>
        <source>Footswitch serial port number</source>
        <translation>Numéro du port série de la pédale</translation>
    </message>
    <message>
        <source>Com port number of the footswitch, 1 to 32</source>
        <translation>Numéro du port COM de la pédale, de 1 à 32</translation>
    </message>
    <message>
        <source>Comm Port (1-32)</source>
        <translation>Port COM (1-32)</translation>
    </message>
    <message>
        <source>Com Port (1-32)</source>
        <translation>Port COM (1-32)</translation>
    </message>
    <message>
        <source>Transceiver</source>
        <translation>Émetteur-récepteur</translation>
    </message>
    <message>
        <source>TCP link</source>
        <translation>Liaison TCP</translation>
    </message>
    <message>
        <source>Key the rig through a rig server over TCP</source>
        <translation>Commander le poste via un serveur de commande en TCP</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>TCP mode</source>
        <translation>Mode TCP</translation>
    </message>
    <message>
        <source>Rig server TCP port</source>
        <translation>Port TCP du serveur du poste</translation>
    </message>
    <message>
        <source>TCP port number of the rig server, for the TCP link</source>
        <translation>Numéro de port TCP du serveur du poste, pour la liaison TCP</translation>
    </message>
    <message>
        <source>Port (Transceiver)</source>
        <translation>Port (émetteur-récepteur)</translation>
    </message>
    <message>
        <source>Rig server address</source>
        <translation>Adresse du serveur du poste</translation>
    </message>
    <message>
        <source>IP address or host name of the rig server, for the TCP link</source>
        <translation>Adresse IP ou nom d&apos;hôte du serveur du poste, pour la liaison TCP</translation>
    </message>
    <message>
        <source>IP (Transceiver)</source>
        <translation>IP (émetteur-récepteur)</translation>
    </message>
    <message>
        <source>OLE link (Corvane)</source>
        <translation>Liaison OLE (Corvane)</translation>
    </message>
    <message>
        <source>Key the rig through Corvane, which must be running</source>
        <translation>Commander le poste via Corvane, qui doit être lancé</translation>
    </message>
    <message>
        <source>OLE (Corvane)</source>
        <translation>OLE (Corvane)</translation>
    </message>
    <message>
        <source>OLE Mode (Corvane running)</source>
        <translation>Mode OLE (Corvane lancé)</translation>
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
        <translation>Port fermé</translation>
    </message>
    <message>
        <source>Footswitch port indicator</source>
        <translation>Voyant du port de la pédale</translation>
    </message>
    <message>
        <source>Link and port status</source>
        <translation>État de la liaison et du port</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source>PTT indicator</source>
        <translation>Voyant PTT</translation>
    </message>
    <message>
        <source>Transmitting</source>
        <translation>Émission</translation>
    </message>
    <message>
        <source>Receive not delivered</source>
        <translation>Réception non transmise</translation>
    </message>
    <message>
        <source>%1

Gorvik runs without it: should Gorvik itself end abruptly while the rig is keyed, nothing will unkey the rig.</source>
        <translation>%1

Gorvik continue sans lui&#xa0;: si Gorvik lui-même s&apos;arrête brutalement pendant que le poste émet, rien ne repassera le poste en réception.</translation>
    </message>
    <message>
        <source>Setup…</source>
        <translation>Configuration…</translation>
    </message>
</context>
<context>
    <name>frmPTTTCPConnect</name>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>IP Port</source>
        <translation>Port IP</translation>
    </message>
    <message>
        <source>Rig server address</source>
        <translation>Adresse du serveur du poste</translation>
    </message>
    <message>
        <source>The address that did not answer; correct it and choose OK to try again</source>
        <translation>L&apos;adresse qui n&apos;a pas répondu&#xa0;; corrigez-la et choisissez OK pour réessayer</translation>
    </message>
    <message>
        <source>Rig server TCP port</source>
        <translation>Port TCP du serveur du poste</translation>
    </message>
    <message>
        <source>The TCP port that did not answer; correct it and choose OK to try again</source>
        <translation>Le port TCP qui n&apos;a pas répondu&#xa0;; corrigez-le et choisissez OK pour réessayer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Try to connect again, to the address in the fields</source>
        <translation>Réessayer la connexion, à l&apos;adresse des champs</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Give up connecting</source>
        <translation>Renoncer à la connexion</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Unable to connect %1:%2
Make sure of your settings and click OK to resume or Cancel to abort</source>
        <translation>Connexion à %1:%2 impossible
Vérifiez vos réglages&#xa0;; OK pour réessayer, Annuler pour abandonner</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Gorvik is already running but does not answer (%1). Close that copy, or end it if it hangs, then start Gorvik again.</source>
        <translation>Gorvik est déjà lancé mais ne répond pas (%1). Fermez cette copie, ou arrêtez-la si elle est bloquée, puis relancez Gorvik.</translation>
    </message>
</context>
</TS>
