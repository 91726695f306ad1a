<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>EditSettings</name>
    <message>
        <source>A palette holds from 1 to 1048576 colours.</source>
        <translation>Une palette contient de 1 à 1048576 couleurs.</translation>
    </message>
    <message>
        <source>The settings file cannot be changed so that Pinsola reads these values: a value is outside what Pinsola accepts, or a line longer than 1023 characters ends Pinsola&apos;s reading of the file before the line to change.</source>
        <translation>Le fichier de paramètres ne peut pas être modifié de sorte que Pinsola lise ces valeurs&#xa0;: une valeur sort de ce que Pinsola accepte, ou une ligne de plus de 1023 caractères arrête la lecture du fichier par Pinsola avant la ligne à modifier.</translation>
    </message>
</context>
<context>
    <name>PaletteEditor</name>
    <message>
        <source>&amp;Number of colours:</source>
        <translation>&amp;Nombre de couleurs&#xa0;:</translation>
    </message>
    <message>
        <source>How many colours the palette holds. New ones are white. Pinsola shows them in rows of two, so an odd last colour stays hidden.</source>
        <extracomment>Explains pocet_barev=.</extracomment>
        <translation>Nombre de couleurs de la palette. Les nouvelles sont blanches. Pinsola les affiche par rangées de deux&#xa0;: une dernière couleur seule reste donc cachée.</translation>
    </message>
    <message>
        <source>Palette colours</source>
        <translation>Couleurs de la palette</translation>
    </message>
    <message>
        <source>The colours in the order of the palette: the first two form the top row, left and right. Enter changes a colour, Delete removes it, Ctrl with the left or right arrow moves it.</source>
        <extracomment>Explains the strip of swatches.</extracomment>
        <translation>Les couleurs dans l&apos;ordre de la palette&#xa0;: les deux premières forment la rangée du haut, à gauche et à droite. Entrée modifie une couleur, Suppr la retire, Ctrl avec la flèche gauche ou droite la déplace.</translation>
    </message>
    <message>
        <source>&amp;Add colour…</source>
        <translation>&amp;Ajouter une couleur…</translation>
    </message>
    <message>
        <source>C&amp;hange colour…</source>
        <translation>&amp;Modifier la couleur…</translation>
    </message>
    <message>
        <source>&amp;Remove colour</source>
        <translation>&amp;Supprimer la couleur</translation>
    </message>
    <message>
        <source>Move &amp;earlier</source>
        <translation>Déplacer à &amp;gauche</translation>
    </message>
    <message>
        <source>Move &amp;later</source>
        <translation>Déplacer à d&amp;roite</translation>
    </message>
    <message>
        <source>Use the b&amp;uilt-in colours</source>
        <translation>&amp;Utiliser les couleurs intégrées</translation>
    </message>
    <message>
        <source>Pinsola&apos;s own 20 colours.</source>
        <extracomment>Explains the built-in palette button.</extracomment>
        <translation>Les 20 couleurs d&apos;origine de Pinsola.</translation>
    </message>
    <message>
        <source>Use colours for colour-&amp;blind children</source>
        <translation>Utiliser les couleurs pour enfants dal&amp;toniens</translation>
    </message>
    <message>
        <source>Twelve colours that stay apart with every common kind of colour blindness: white, near black, the eight colours of Okabe and Ito, light sky blue, dark green and brown.</source>
        <extracomment>Explains the colour-blind palette button.</extracomment>
        <translation>Douze couleurs qui restent distinctes avec toutes les formes courantes de daltonisme&#xa0;: blanc, presque noir, les huit couleurs d&apos;Okabe et Ito, bleu ciel clair, vert foncé et marron.</translation>
    </message>
    <message>
        <source>Add a colour</source>
        <extracomment>Title of the colour dialog that adds a colour.</extracomment>
        <translation>Ajouter une couleur</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <extracomment>Title of the colour dialog; %1 is the colour&apos;s number.</extracomment>
        <translation>Couleur %1</translation>
    </message>
</context>
<context>
    <name>PaletteModel</name>
    <message>
        <source>Colour %1: %2</source>
        <extracomment>A swatch of the palette: %1 its number, %2 its colour as #RRGGBB.</extracomment>
        <translation>Couleur %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>RunSettings</name>
    <message>
        <source>Pinsola Settings</source>
        <translation>Paramètres de Pinsola</translation>
    </message>
    <message>
        <source>Sets Pinsola&apos;s options, with a control for each.</source>
        <translation>Règle les options de Pinsola, avec une commande pour chacune.</translation>
    </message>
    <message>
        <source>Edit the settings file at PATH instead of the one Pinsola reads.</source>
        <translation>Modifier le fichier de paramètres situé à PATH au lieu de celui que lit Pinsola.</translation>
    </message>
</context>
<context>
    <name>SettingsStorage</name>
    <message>
        <source>Cannot read the settings file %1: it is a folder.</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>Impossible de lire le fichier de paramètres %1&#xa0;: c&apos;est un dossier.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: it is larger than 64 MB.</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>Impossible de lire le fichier de paramètres %1&#xa0;: il dépasse 64 Mo.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: </source>
        <extracomment>%1 is a path; the second part is the system&apos;s reason.</extracomment>
        <translation>Impossible de lire le fichier de paramètres %1&#xa0;: </translation>
    </message>
    <message>
        <source>Cannot save the settings: the folder %1 cannot be made. The settings file is unchanged.</source>
        <extracomment>%1 is a folder&apos;s path.</extracomment>
        <translation>Impossible d&apos;enregistrer les paramètres&#xa0;: le dossier %1 ne peut pas être créé. Le fichier de paramètres n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>Cannot save the settings to %1: its folder cannot be written to, or the disk is full. The settings file is unchanged.</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>Impossible d&apos;enregistrer les paramètres dans %1&#xa0;: son dossier n&apos;est pas accessible en écriture, ou le disque est plein. Le fichier de paramètres n&apos;a pas été modifié.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>%1[*] – Pinsola Settings</source>
        <extracomment>The window&apos;s title; %1 is the settings file&apos;s path. [*] marks unsaved changes.</extracomment>
        <translation>%1[*] – Paramètres de Pinsola</translation>
    </message>
    <message>
        <source>Pinsola Settings</source>
        <translation>Paramètres de Pinsola</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <extracomment>A tab: the palette and the palette panel.</extracomment>
        <translation>&amp;Palette</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>A tab: every other option.</extracomment>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Writes the settings into the file (Ctrl+S).</source>
        <extracomment>Explains the Save button.</extracomment>
        <translation>Enregistre les paramètres dans le fichier (Ctrl+S).</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Settings file:</source>
        <extracomment>Before the settings file&apos;s path.</extracomment>
        <translation>Fichier de paramètres&#xa0;:</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>Fichier de paramètres</translation>
    </message>
    <message>
        <source>Open &amp;folder</source>
        <translation>Ouvrir le &amp;dossier</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Shows the settings file&apos;s folder in the file manager.</source>
        <extracomment>Explains the Open folder button.</extracomment>
        <translation>Affiche le dossier du fichier de paramètres dans le gestionnaire de fichiers.</translation>
    </message>
    <message>
        <source>Palette panel</source>
        <translation>Panneau de la palette</translation>
    </message>
    <message>
        <source>S&amp;tretch the rows</source>
        <extracomment>The control of roztahni_paletu= (a settings key, never translated).</extracomment>
        <translation>É&amp;tirer les rangées</translation>
    </message>
    <message>
        <source>The rows of swatches share the height of the screen. Off: each row is 50 pixels high, and rows that do not fit are cut off.</source>
        <translation>Les rangées de pastilles se partagent la hauteur de l&apos;écran. Désactivé&#xa0;: chaque rangée fait 50 pixels de haut, et celles qui ne tiennent pas sont coupées.</translation>
    </message>
    <message>
        <source>Large current-colour &amp;disc</source>
        <extracomment>The control of roztahni_barvu= (a settings key, never translated).</extracomment>
        <translation>&amp;Grand disque de couleur actuelle</translation>
    </message>
    <message>
        <source>The disc that shows the current colour fills the room below the swatches. Off: it keeps its size at the bottom of the panel.</source>
        <translation>Le disque qui montre la couleur actuelle remplit l&apos;espace sous les pastilles. Désactivé&#xa0;: il garde sa taille en bas du panneau.</translation>
    </message>
    <message>
        <source>Swatch outline &amp;width:</source>
        <extracomment>The control of tloustka_ramecku= (a settings key, never translated).</extracomment>
        <translation>&amp;Largeur du contour des pastilles&#xa0;:</translation>
    </message>
    <message>
        <source>The width in pixels of the black line around each swatch; 0 draws the thinnest line.</source>
        <translation>Largeur en pixels du trait noir autour de chaque pastille&#x202f;; 0 trace le trait le plus fin.</translation>
    </message>
    <message>
        <source>The palette panel on this %1 × %2 screen:</source>
        <extracomment>Above the preview; %1 x %2 is the screen&apos;s size in pixels.</extracomment>
        <translation>Le panneau de la palette sur cet écran de %1 × %2&#xa0;:</translation>
    </message>
    <message>
        <source>Preview of the palette panel</source>
        <translation>Aperçu du panneau de la palette</translation>
    </message>
    <message>
        <source>Palette notes</source>
        <translation>Remarques sur la palette</translation>
    </message>
    <message>
        <source>Leaving and starting</source>
        <translation>Fermeture et démarrage</translation>
    </message>
    <message>
        <source>&amp;Esc ends Pinsola</source>
        <extracomment>The control of konec_na_esc= (a settings key, never translated).</extracomment>
        <translation>Échap &amp;quitte Pinsola</translation>
    </message>
    <message>
        <source>The Esc key closes Pinsola. Turn it off so that a child cannot end it by accident.</source>
        <translation>La touche Échap ferme Pinsola. Désactivez-la pour qu&apos;un enfant ne puisse pas le quitter par accident.</translation>
    </message>
    <message>
        <source>Forget unfinished pictures at the e&amp;nd</source>
        <extracomment>The control of zavripromaz_temp= (a settings key, never translated).</extracomment>
        <translation>&amp;Jeter les dessins inachevés en quittant</translation>
    </message>
    <message>
        <source>On: unfinished colourings are thrown away when Pinsola ends. Off: the picture on screen is kept for the next time.</source>
        <translation>Activé&#xa0;: les coloriages inachevés sont jetés à la fermeture de Pinsola. Désactivé&#xa0;: le dessin à l&apos;écran est gardé pour la prochaine fois.</translation>
    </message>
    <message>
        <source>Start &amp;with fresh pictures</source>
        <extracomment>The control of otevripromaz_temp= (a settings key, never translated).</extracomment>
        <translation>Démarrer avec des dessins &amp;neufs</translation>
    </message>
    <message>
        <source>On: Pinsola empties its work folder when it starts. Off: unfinished colourings from the last time come back.</source>
        <translation>Activé&#xa0;: Pinsola vide son dossier de travail au démarrage. Désactivé&#xa0;: les coloriages inachevés de la dernière fois reviennent.</translation>
    </message>
    <message>
        <source>Buttons for families and classrooms</source>
        <translation>Boutons pour les familles et les classes</translation>
    </message>
    <message>
        <source>&amp;Undo button</source>
        <extracomment>The control of tlacitko_zpet= (a settings key, never translated).</extracomment>
        <translation>Bouton &amp;Annuler</translation>
    </message>
    <message>
        <source>An Undo button on the bottom bar, and Ctrl+Z; Ctrl+Y puts a fill back.</source>
        <translation>Un bouton Annuler dans la barre du bas, et Ctrl+Z&#x202f;; Ctrl+Y rétablit un remplissage.</translation>
    </message>
    <message>
        <source>Fills Undo can &amp;take back:</source>
        <extracomment>The control of pocet_zpet= (a settings key, never translated).</extracomment>
        <translation>&amp;Remplissages annulables&#xa0;:</translation>
    </message>
    <message>
        <source>How many of the latest fills Undo can take back, from 1 to 1000.</source>
        <translation>Nombre des derniers remplissages qu&apos;Annuler peut défaire, de 1 à 1000.</translation>
    </message>
    <message>
        <source>P&amp;rint button</source>
        <extracomment>The control of tlacitko_tisk= (a settings key, never translated).</extracomment>
        <translation>Bouton &amp;Imprimer</translation>
    </message>
    <message>
        <source>A Print button on the bottom bar, and Ctrl+P.</source>
        <translation>Un bouton Imprimer dans la barre du bas, et Ctrl+P.</translation>
    </message>
    <message>
        <source>Save-my-picture &amp;button</source>
        <extracomment>The control of tlacitko_ulozit= (a settings key, never translated).</extracomment>
        <translation>Bouton &amp;Sauver</translation>
    </message>
    <message>
        <source>A button that keeps a copy of the picture in the Pictures folder, under Pinsola, and Ctrl+S.</source>
        <translation>Un bouton qui garde une copie du dessin dans le dossier Images, sous Pinsola, et Ctrl+S.</translation>
    </message>
    <message>
        <source>P&amp;ictures button</source>
        <extracomment>The control of tlacitko_obrazky= (a settings key, never translated).</extracomment>
        <translation>Bouton I&amp;mages</translation>
    </message>
    <message>
        <source>A Pictures button on the bottom bar, and the Home key: a grid of every picture to pick one from.</source>
        <translation>Un bouton Images dans la barre du bas, et la touche Début&#xa0;: une grille de toutes les images, pour en choisir une.</translation>
    </message>
    <message>
        <source>Save after every fi&amp;ll</source>
        <extracomment>The control of ukladat_prubezne= (a settings key, never translated).</extracomment>
        <translation>Enregistrer après &amp;chaque remplissage</translation>
    </message>
    <message>
        <source>The unfinished picture is saved after each fill, so that it survives a power cut when unfinished pictures are kept.</source>
        <translation>Le dessin inachevé est enregistré après chaque remplissage, pour résister à une coupure de courant quand les dessins inachevés sont gardés.</translation>
    </message>
    <message>
        <source>One switch</source>
        <translation>Contacteur unique</translation>
    </message>
    <message>
        <source>One-switch sc&amp;anning</source>
        <extracomment>The control of skenovani= being on (a settings key, never translated).</extracomment>
        <translation>&amp;Balayage à un contacteur</translation>
    </message>
    <message>
        <source>Pinsola highlights the swatches, the picture&apos;s areas and the buttons in turn; Space, Enter, a mouse press or a touch anywhere acts on the highlighted one.</source>
        <translation>Pinsola met en évidence tour à tour les pastilles, les zones de l&apos;image et les boutons&#x202f;; Espace, Entrée, un clic ou un appui n&apos;importe où sur l&apos;écran agit sur l&apos;élément mis en évidence.</translation>
    </message>
    <message>
        <source>Scanning step in &amp;milliseconds:</source>
        <translation>D&amp;urée d&apos;un pas en millisecondes&#xa0;:</translation>
    </message>
    <message>
        <source>How long each item stays highlighted, from 300 to 10000.</source>
        <extracomment>Explains the value of skenovani=.</extracomment>
        <translation>Durée pendant laquelle chaque élément reste en évidence, de 300 à 10000.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Not saved yet.</source>
        <translation>Modifications non enregistrées.</translation>
    </message>
    <message numerus="yes">
        <source>On this screen Pinsola shows %1 of the %n colours.</source>
        <extracomment>%1 colours of %n show on the screen.</extracomment>
        <translation>
            <numerusform>Sur cet écran, Pinsola affiche %1 couleur sur %n.</numerusform>
            <numerusform>Sur cet écran, Pinsola affiche %1 des %n couleurs.</numerusform>
        </translation>
    </message>
    <message>
        <source>The last colour stays hidden: Pinsola shows colours in rows of two.</source>
        <translation>La dernière couleur reste cachée&#xa0;: Pinsola affiche les couleurs par rangées de deux.</translation>
    </message>
    <message>
        <source>Colour %1 is black or grey: an area painted with it becomes an outline and cannot be painted again.</source>
        <extracomment>%1 is a colour&apos;s number.</extracomment>
        <translation>La couleur %1 est noire ou grise&#xa0;: une zone peinte avec elle devient un contour et ne peut plus être repeinte.</translation>
    </message>
    <message>
        <source>Saved. The change takes effect the next time Pinsola starts.</source>
        <translation>Enregistré. La modification prendra effet au prochain démarrage de Pinsola.</translation>
    </message>
    <message>
        <source>Nothing to save: the file holds these values.</source>
        <translation>Rien à enregistrer&#xa0;: le fichier contient déjà ces valeurs.</translation>
    </message>
    <message>
        <source>Save the changes before closing?</source>
        <translation>Enregistrer les modifications avant de fermer&#x202f;?</translation>
    </message>
</context>
</TS>
