<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ContextMenu</name>
    <message>
        <source>&amp;Copy Clipboard</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Objects</source>
        <translation>&amp;Objekte kopieren</translation>
    </message>
    <message>
        <source>C&amp;lone Objects</source>
        <translation>Objekte k&amp;lonen</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Eine Ebene nach vorn</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Eine Ebene nach hinten</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Zoom Area</source>
        <translation>Bereich zoomen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>P&amp;revious</source>
        <translation>&amp;Vorherige Ansicht</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Split A Pipe</source>
        <translation>Rohrleitung teilen</translation>
    </message>
    <message>
        <source>Join Pipes</source>
        <translation>Rohrleitungen verbinden</translation>
    </message>
    <message>
        <source>Relocate Symbol</source>
        <translation>Symbol versetzen</translation>
    </message>
    <message>
        <source>Place Connection</source>
        <translation>Verbindung platzieren</translation>
    </message>
    <message>
        <source>Expand Template</source>
        <translation>Vorlage erweitern</translation>
    </message>
    <message>
        <source>Goto Subflowsheet</source>
        <translation>Zum Teilfließbild</translation>
    </message>
    <message>
        <source>Merge To A Pipe</source>
        <translation>Zu einer Rohrleitung zusammenführen</translation>
    </message>
    <message>
        <source>Select A Shared Diagram</source>
        <translation>Gemeinsames Diagramm auswählen</translation>
    </message>
    <message>
        <source>ICTPFD Application is nothing</source>
        <translation>ICTPFD-Anwendung ist nicht vorhanden</translation>
    </message>
    <message>
        <source>Ostra Application is nothing</source>
        <translation>Ostra-Anwendung ist nicht vorhanden</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Ca&amp;tegory:</source>
        <translation>Ka&amp;tegorie:</translation>
    </message>
    <message>
        <source>&amp;Position:</source>
        <translation>&amp;Position:</translation>
    </message>
    <message>
        <source>Start Point:</source>
        <translation>Startpunkt:</translation>
    </message>
    <message>
        <source>End Point:</source>
        <translation>Endpunkt:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Winkel:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>Center Point:</source>
        <translation>Mittelpunkt:</translation>
    </message>
    <message>
        <source>&amp;Radius:</source>
        <translation>&amp;Radius:</translation>
    </message>
    <message>
        <source>Start Angle:</source>
        <translation>Startwinkel:</translation>
    </message>
    <message>
        <source>Sweep Angle:</source>
        <translation>Öffnungswinkel:</translation>
    </message>
    <message>
        <source>Primary Axis:</source>
        <translation>Hauptachse:</translation>
    </message>
    <message>
        <source>Secondary Axis:</source>
        <translation>Nebenachse:</translation>
    </message>
    <message>
        <source>Rotation Angle:</source>
        <translation>Drehwinkel:</translation>
    </message>
    <message>
        <source>Centroid:</source>
        <translation>Schwerpunkt:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Creation Date:</source>
        <translation>Erstellt am:</translation>
    </message>
    <message>
        <source>Created By:</source>
        <translation>Erstellt von:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Grund:</translation>
    </message>
    <message>
        <source>Other Diagram(s):</source>
        <translation>Andere(s) Diagramm(e):</translation>
    </message>
    <message>
        <source>Other Connection:</source>
        <translation>Andere Verbindung:</translation>
    </message>
    <message>
        <source>Represented Object</source>
        <translation>Dargestelltes Objekt</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Klasse:</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Scale Factor:</source>
        <translation>Maßstabsfaktor:</translation>
    </message>
    <message>
        <source>Revision Status:</source>
        <translation>Revisionsstatus:</translation>
    </message>
    <message>
        <source>Document Case:</source>
        <translation>Dokumentfall:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Origin:</source>
        <translation>Ursprung:</translation>
    </message>
    <message>
        <source>Text Orientation:</source>
        <translation>Textausrichtung:</translation>
    </message>
    <message>
        <source>Units space:</source>
        <translation>Einheitenraum:</translation>
    </message>
    <message>
        <source>Text Flow:</source>
        <translation>Textfluss:</translation>
    </message>
    <message>
        <source>Justification</source>
        <translation>Verankerung</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>Horizontal:</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>Vertikal:</translation>
    </message>
    <message>
        <source>Text Alignment</source>
        <translation>Textausrichtung</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Unten:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Rechts:</translation>
    </message>
    <message>
        <source>Please select the desired sheet size settings:</source>
        <translation>Bitte wählen Sie die gewünschte Blattgröße:</translation>
    </message>
    <message>
        <source>S&amp;tandard:</source>
        <translation>S&amp;tandard:</translation>
    </message>
    <message>
        <source>C&amp;ustom:</source>
        <translation>Ben&amp;utzerdefiniert:</translation>
    </message>
    <message>
        <source>&amp;W:</source>
        <translation>&amp;B:</translation>
    </message>
    <message>
        <source>x   &amp;H:</source>
        <translation>x   &amp;H:</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Schriftgröße:</translation>
    </message>
    <message>
        <source>Font Style:</source>
        <translation>Schriftschnitt:</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Text Color:</source>
        <translation>Textfarbe:</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Show Border</source>
        <translation>Rahmen anzeigen</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Document window size</source>
        <translation>Größe des Dokumentfensters</translation>
    </message>
    <message>
        <source>Maximize Window</source>
        <translation>Fenster maximieren</translation>
    </message>
    <message>
        <source>Save as the default window size</source>
        <translation>Als Standard-Fenstergröße speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>Watermark FileName:</source>
        <translation>Wasserzeichen-Dateiname:</translation>
    </message>
    <message>
        <source>Add Watermark</source>
        <translation>Wasserzeichen hinzufügen</translation>
    </message>
    <message>
        <source>Clear Watermark</source>
        <translation>Wasserzeichen entfernen</translation>
    </message>
    <message>
        <source>Current Watermark</source>
        <translation>Aktuelles Wasserzeichen</translation>
    </message>
    <message>
        <source>Visible Status</source>
        <translation>Sichtbar</translation>
    </message>
    <message>
        <source>Get Visible Status</source>
        <translation>Sichtbarkeit abfragen</translation>
    </message>
    <message>
        <source>Set Visible Status</source>
        <translation>Sichtbarkeit setzen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>StandardError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei</translation>
    </message>
    <message>
        <source>Object variable or With block variable not set</source>
        <translation>Objektvariable oder With-Blockvariable nicht festgelegt</translation>
    </message>
    <message>
        <source>Invalid use of Null</source>
        <translation>Unzulässige Verwendung von Null</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Ungültiges Dateiformat</translation>
    </message>
    <message>
        <source>Resource with identifier &apos;%1&apos; not found</source>
        <translation>Ressource mit dem Bezeichner &apos;%1&apos; nicht gefunden</translation>
    </message>
    <message>
        <source>Object already loaded</source>
        <translation>Objekt bereits geladen</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Ungültiger Eigenschaftswert</translation>
    </message>
    <message>
        <source>Invalid property array index</source>
        <translation>Ungültiger Index für Eigenschaftenfeld</translation>
    </message>
    <message>
        <source>&apos;%1&apos; property is read-only</source>
        <translation>Eigenschaft &apos;%1&apos; ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Form already displayed; can&apos;t show modally</source>
        <translation>Formular bereits angezeigt; kann nicht modal angezeigt werden</translation>
    </message>
    <message>
        <source>Object required</source>
        <translation>Objekt erforderlich</translation>
    </message>
    <message>
        <source>ActiveX component can&apos;t create object</source>
        <translation>ActiveX-Komponente kann Objekt nicht erstellen</translation>
    </message>
    <message>
        <source>Object doesn&apos;t support this property or method</source>
        <translation>Objekt unterstützt diese Eigenschaft oder Methode nicht</translation>
    </message>
    <message>
        <source>This key is already associated with an element of this collection</source>
        <translation>Dieser Schlüssel ist bereits einem Element dieser Auflistung zugeordnet</translation>
    </message>
    <message>
        <source>Control &apos;%1&apos; not found</source>
        <translation>Steuerelement &apos;%1&apos; nicht gefunden</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Anwendungs- oder objektdefinierter Fehler</translation>
    </message>
    <message>
        <source>Index out of bounds</source>
        <translation>Index außerhalb der Grenzen</translation>
    </message>
    <message>
        <source>Element not found</source>
        <translation>Element nicht gefunden</translation>
    </message>
    <message>
        <source>Key is not unique in collection</source>
        <translation>Schlüssel ist in der Auflistung nicht eindeutig</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Category View Filter</source>
        <translation>Kategorieansichtsfilter</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Number of Items</source>
        <translation>Anzahl der Elemente</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>Warnung:</translation>
    </message>
    <message>
        <source>Unable to communicate with the Document Proxy Object!</source>
        <translation>Keine Verbindung zum Dokument-Proxy-Objekt!</translation>
    </message>
    <message>
        <source>Default visible categories currently unavailable.</source>
        <translation>Die standardmäßig sichtbaren Kategorien sind derzeit nicht verfügbar.</translation>
    </message>
    <message>
        <source>Fatal Error encountered in command initialization.</source>
        <translation>Schwerer Fehler beim Initialisieren des Befehls.</translation>
    </message>
    <message>
        <source>Command must terminate!</source>
        <translation>Der Befehl muss beendet werden!</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informationen</translation>
    </message>
    <message>
        <source>&amp;Sheet Size</source>
        <translation>&amp;Blattgröße</translation>
    </message>
    <message>
        <source>&amp;Format</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <source>Font, &amp;Border and Fill</source>
        <translation>Schrift, &amp;Rahmen und Füllung</translation>
    </message>
    <message>
        <source>Wi&amp;ndow Size</source>
        <translation>&amp;Fenstergröße</translation>
    </message>
    <message>
        <source>- No Object Selected!</source>
        <translation>- Kein Objekt ausgewählt!</translation>
    </message>
    <message>
        <source>Please select an object to display the properties for and re-try.</source>
        <translation>Bitte wählen Sie ein Objekt aus, dessen Eigenschaften angezeigt werden sollen, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Invalid Unit Value!</source>
        <translation>Ungültiger Einheitenwert!</translation>
    </message>
    <message>
        <source>Please enter a valid unit value.</source>
        <translation>Bitte geben Sie einen gültigen Einheitenwert ein.</translation>
    </message>
    <message>
        <source>Please select a value from the dropdown list!</source>
        <translation>Bitte wählen Sie einen Wert aus der Liste!</translation>
    </message>
    <message>
        <source>Please select one object to view properties.</source>
        <translation>Bitte wählen Sie ein einzelnes Objekt aus, um seine Eigenschaften anzuzeigen.</translation>
    </message>
    <message>
        <source>- Multiple Objects Selected</source>
        <translation>- Mehrere Objekte ausgewählt</translation>
    </message>
    <message>
        <source>No Properties available for object.</source>
        <translation>Für dieses Objekt sind keine Eigenschaften verfügbar.</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anmerkung</translation>
    </message>
    <message>
        <source>(Point)</source>
        <translation>(Punkt)</translation>
    </message>
    <message>
        <source>(Line)</source>
        <translation>(Linie)</translation>
    </message>
    <message>
        <source>(Circle)</source>
        <translation>(Kreis)</translation>
    </message>
    <message>
        <source>(Arc)</source>
        <translation>(Bogen)</translation>
    </message>
    <message>
        <source>(Ellipse)</source>
        <translation>(Ellipse)</translation>
    </message>
    <message>
        <source>(Elliptical Arc)</source>
        <translation>(Ellipsenbogen)</translation>
    </message>
    <message>
        <source>(Rectangle)</source>
        <translation>(Rechteck)</translation>
    </message>
    <message>
        <source>(Text Box)</source>
        <translation>(Textfeld)</translation>
    </message>
    <message>
        <source>Folio Tall (8.5in x 13in)</source>
        <translation>Folio hoch (8,5 in x 13 in)</translation>
    </message>
    <message>
        <source>Folio Wide (13in x 8.5in)</source>
        <translation>Folio quer (13 in x 8,5 in)</translation>
    </message>
    <message>
        <source>Legal Tall (8.5in x 14in)</source>
        <translation>Legal hoch (8,5 in x 14 in)</translation>
    </message>
    <message>
        <source>Legal Wide (14in x 8.5in)</source>
        <translation>Legal quer (14 in x 8,5 in)</translation>
    </message>
    <message>
        <source>Executive Tall (7.5in x 10.5in)</source>
        <translation>Executive hoch (7,5 in x 10,5 in)</translation>
    </message>
    <message>
        <source>Executive Wide (10.5in x 7.5in)</source>
        <translation>Executive quer (10,5 in x 7,5 in)</translation>
    </message>
    <message>
        <source>Statement Tall (5.5in x 8.5in)</source>
        <translation>Statement hoch (5,5 in x 8,5 in)</translation>
    </message>
    <message>
        <source>Statement Wide (8.5in x 5.5in)</source>
        <translation>Statement quer (8,5 in x 5,5 in)</translation>
    </message>
    <message>
        <source>Com-10 Tall (4.125in x 9.5in)</source>
        <translation>Com-10 hoch (4,125 in x 9,5 in)</translation>
    </message>
    <message>
        <source>Com-10 Wide (9.5in x 4.125in)</source>
        <translation>Com-10 quer (9,5 in x 4,125 in)</translation>
    </message>
    <message>
        <source>Monarch Tall (3.875in x 7.5in)</source>
        <translation>Monarch hoch (3,875 in x 7,5 in)</translation>
    </message>
    <message>
        <source>Monarch Wide (7.5in x 3.875in)</source>
        <translation>Monarch quer (7,5 in x 3,875 in)</translation>
    </message>
    <message>
        <source>A Tall (8.5in x 11in)</source>
        <translation>A hoch (8,5 in x 11 in)</translation>
    </message>
    <message>
        <source>A Wide (11in x 8.5in)</source>
        <translation>A quer (11 in x 8,5 in)</translation>
    </message>
    <message>
        <source>B Tall (11in x 17in)</source>
        <translation>B hoch (11 in x 17 in)</translation>
    </message>
    <message>
        <source>B Wide (17in x 11in)</source>
        <translation>B quer (17 in x 11 in)</translation>
    </message>
    <message>
        <source>C Tall (17in x22in)</source>
        <translation>C hoch (17 in x 22 in)</translation>
    </message>
    <message>
        <source>C Wide (22in x 17in)</source>
        <translation>C quer (22 in x 17 in)</translation>
    </message>
    <message>
        <source>D Tall (22in x 34in)</source>
        <translation>D hoch (22 in x 34 in)</translation>
    </message>
    <message>
        <source>D Wide (34in x 22in)</source>
        <translation>D quer (34 in x 22 in)</translation>
    </message>
    <message>
        <source>E Tall (34in x 44in)</source>
        <translation>E hoch (34 in x 44 in)</translation>
    </message>
    <message>
        <source>E Wide (44in x 34in)</source>
        <translation>E quer (44 in x 34 in)</translation>
    </message>
    <message>
        <source>Arch. D Tall (24in x 36in)</source>
        <translation>Arch. D hoch (24 in x 36 in)</translation>
    </message>
    <message>
        <source>Arch. D Wide (36in x 24in)</source>
        <translation>Arch. D quer (36 in x 24 in)</translation>
    </message>
    <message>
        <source>Arch. E Tall (36in x 48in)</source>
        <translation>Arch. E hoch (36 in x 48 in)</translation>
    </message>
    <message>
        <source>Arch. E Wide (48in x 36in)</source>
        <translation>Arch. E quer (48 in x 36 in)</translation>
    </message>
    <message>
        <source>A5 Tall (148mm x 210mm)</source>
        <translation>A5 hoch (148 mm x 210 mm)</translation>
    </message>
    <message>
        <source>A5 Wide (210mm x 148mm)</source>
        <translation>A5 quer (210 mm x 148 mm)</translation>
    </message>
    <message>
        <source>A4 Tall (210mm x 297mm)</source>
        <translation>A4 hoch (210 mm x 297 mm)</translation>
    </message>
    <message>
        <source>A4 Wide (297mm x 210mm)</source>
        <translation>A4 quer (297 mm x 210 mm)</translation>
    </message>
    <message>
        <source>A3 Tall (297mm x 420mm)</source>
        <translation>A3 hoch (297 mm x 420 mm)</translation>
    </message>
    <message>
        <source>A3 Wide (420mm x 297mm)</source>
        <translation>A3 quer (420 mm x 297 mm)</translation>
    </message>
    <message>
        <source>A2 Tall (420mm x 594mm)</source>
        <translation>A2 hoch (420 mm x 594 mm)</translation>
    </message>
    <message>
        <source>A2 Wide (594mm x 420mm)</source>
        <translation>A2 quer (594 mm x 420 mm)</translation>
    </message>
    <message>
        <source>A1 Tall (594mm x 841mm)</source>
        <translation>A1 hoch (594 mm x 841 mm)</translation>
    </message>
    <message>
        <source>A1 Wide (841mm x 594mm)</source>
        <translation>A1 quer (841 mm x 594 mm)</translation>
    </message>
    <message>
        <source>A0 Tall (841mm x 1189mm)</source>
        <translation>A0 hoch (841 mm x 1189 mm)</translation>
    </message>
    <message>
        <source>A0 Wide (1189mm x 841mm)</source>
        <translation>A0 quer (1189 mm x 841 mm)</translation>
    </message>
    <message>
        <source>B5 Tall (182mm x 257mm)</source>
        <translation>B5 hoch (182 mm x 257 mm)</translation>
    </message>
    <message>
        <source>B5 Wide (257mm x 182mm)</source>
        <translation>B5 quer (257 mm x 182 mm)</translation>
    </message>
    <message>
        <source>B4 Tall (250mm x 354mm)</source>
        <translation>B4 hoch (250 mm x 354 mm)</translation>
    </message>
    <message>
        <source>B4 Wide (354mm x 250mm)</source>
        <translation>B4 quer (354 mm x 250 mm)</translation>
    </message>
    <message>
        <source>C5 Tall (162mm x 229mm)</source>
        <translation>C5 hoch (162 mm x 229 mm)</translation>
    </message>
    <message>
        <source>C5 Wide (229mm x 162mm)</source>
        <translation>C5 quer (229 mm x 162 mm)</translation>
    </message>
    <message>
        <source>DL Tall (110mm x 220mm)</source>
        <translation>DL hoch (110 mm x 220 mm)</translation>
    </message>
    <message>
        <source>DL Wide (220mm x 110mm)</source>
        <translation>DL quer (220 mm x 110 mm)</translation>
    </message>
    <message>
        <source>Quatro Tall (215mm x 275mm)</source>
        <translation>Quarto hoch (215 mm x 275 mm)</translation>
    </message>
    <message>
        <source>Quatro Wide (275mm x 215mm)</source>
        <translation>Quarto quer (275 mm x 215 mm)</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>Mindestens</translation>
    </message>
    <message>
        <source>Exactly</source>
        <translation>Genau</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Welt</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Blocksatz</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>Grundlinie</translation>
    </message>
    <message>
        <source>Capline</source>
        <translation>Versalhöhe</translation>
    </message>
    <message>
        <source>Half Ascender</source>
        <translation>Halbe Oberlänge</translation>
    </message>
    <message>
        <source>Half Cap</source>
        <translation>Halbe Versalhöhe</translation>
    </message>
    <message>
        <source>regular</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>fett</translation>
    </message>
    <message>
        <source>italic</source>
        <translation>kursiv</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Delete from drawing</source>
        <translation>Aus der Zeichnung &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Properties ...</source>
        <translation>&amp;Eigenschaften ...</translation>
    </message>
    <message>
        <source>&amp;Edit Text</source>
        <translation>Text &amp;bearbeiten</translation>
    </message>
    <message>
        <source>Set C&amp;ase</source>
        <translation>&amp;Fall festlegen</translation>
    </message>
    <message>
        <source>&amp;Flow Direction</source>
        <translation>F&amp;lussrichtung</translation>
    </message>
    <message>
        <source>Data&amp;sheet ...</source>
        <translation>&amp;Datenblatt ...</translation>
    </message>
    <message>
        <source>&amp;Method</source>
        <translation>&amp;Methode</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>Eingereicht</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Geprüft</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Freigegeben</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Delete from WorkSpace</source>
        <translation>Aus dem Arbeitsbereich löschen</translation>
    </message>
    <message>
        <source>Gap/Ungap Connection</source>
        <translation>Verbindung unterbrechen/schließen</translation>
    </message>
    <message>
        <source>Piping System</source>
        <translation>Rohrleitungssystem</translation>
    </message>
    <message>
        <source>Link Sheet Connector...</source>
        <translation>Blattverbinder verknüpfen...</translation>
    </message>
    <message>
        <source>Unlink Sheet Connector</source>
        <translation>Blattverbinder lösen</translation>
    </message>
    <message>
        <source>Goto Other Diagram</source>
        <translation>Zum anderen Diagramm</translation>
    </message>
    <message>
        <source>Make A Pipe</source>
        <translation>Rohrleitung erstellen</translation>
    </message>
    <message>
        <source>Highlight A Pipe</source>
        <translation>Rohrleitung hervorheben</translation>
    </message>
    <message>
        <source>Redirect A Pipe</source>
        <translation>Rohrleitung umleiten</translation>
    </message>
    <message>
        <source>Delete A Pipe</source>
        <translation>Rohrleitung löschen</translation>
    </message>
    <message>
        <source>Swap A Branch</source>
        <translation>Abzweig tauschen</translation>
    </message>
    <message>
        <source>Add Central Loop</source>
        <translation>Zentralen Kreis hinzufügen</translation>
    </message>
    <message>
        <source>Delete Central Loop</source>
        <translation>Zentralen Kreis löschen</translation>
    </message>
    <message>
        <source>Add Alarm To Central Loop</source>
        <translation>Alarm zum zentralen Kreis hinzufügen</translation>
    </message>
    <message>
        <source>Delete Alarm From Central Loop</source>
        <translation>Alarm aus dem zentralen Kreis löschen</translation>
    </message>
    <message>
        <source>Add Local Loop</source>
        <translation>Lokalen Kreis hinzufügen</translation>
    </message>
    <message>
        <source>Delete Local Loop</source>
        <translation>Lokalen Kreis löschen</translation>
    </message>
    <message>
        <source>Add Alarm to Local Loop</source>
        <translation>Alarm zum lokalen Kreis hinzufügen</translation>
    </message>
    <message>
        <source>Delete Alarm From Local Loop</source>
        <translation>Alarm aus dem lokalen Kreis löschen</translation>
    </message>
    <message>
        <source>Add Field Loop</source>
        <translation>Feldkreis hinzufügen</translation>
    </message>
    <message>
        <source>Delete Field Loop</source>
        <translation>Feldkreis löschen</translation>
    </message>
    <message>
        <source>Add Alarm To Field Loop</source>
        <translation>Alarm zum Feldkreis hinzufügen</translation>
    </message>
    <message>
        <source>Delete Alarm From Field Loop</source>
        <translation>Alarm aus dem Feldkreis löschen</translation>
    </message>
    <message>
        <source>Split A Branch</source>
        <translation>Abzweig teilen</translation>
    </message>
    <message>
        <source>Clear Highlight</source>
        <translation>Hervorhebung aufheben</translation>
    </message>
    <message>
        <source>Change Scale</source>
        <translation>Maßstab ändern</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>The help file cannot be found:</source>
        <translation>Die Hilfedatei wurde nicht gefunden:</translation>
    </message>
    <message>
        <source>The help file has no topic for this item:</source>
        <translation>Die Hilfedatei enthält kein Thema zu diesem Element:</translation>
    </message>
    <message>
        <source>Contact your Vudorevorer support centre</source>
        <translation>Wenden Sie sich an Ihr Vudorevorer-Supportcenter</translation>
    </message>
    <message>
        <source>with the detailed error information below:</source>
        <translation>mit den folgenden ausführlichen Fehlerangaben:</translation>
    </message>
    <message>
        <source>The %1 cannot be sent to the data service: its character %2 at position %3 cannot be written in XML.</source>
        <translation>%1 kann nicht an den Datendienst gesendet werden: Das Zeichen %2 an Position %3 lässt sich nicht in XML schreiben.</translation>
    </message>
    <message>
        <source>The data service answered with no readable XML (line %1, column %2: %3).</source>
        <translation>Der Datendienst hat kein lesbares XML geliefert (Zeile %1, Spalte %2: %3).</translation>
    </message>
    <message>
        <source>the reply has a document type declaration, which data-service replies never have</source>
        <translation>die Antwort enthält eine Dokumenttypdeklaration, die Antworten des Datendienstes nie enthalten</translation>
    </message>
    <message>
        <source>the character %1, which XML cannot carry</source>
        <translation>das Zeichen %1, das XML nicht enthalten kann</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; is not made of ASCII letters, digits, &apos;.&apos;, &apos;-&apos; and &apos;_&apos; (with at most one &apos;:&apos;), as every name in a reply is</source>
        <translation>der Name „%1“ besteht nicht aus ASCII-Buchstaben, Ziffern, „.“, „-“ und „_“ (mit höchstens einem „:“), wie jeder Name in einer Antwort</translation>
    </message>
    <message>
        <source>You cannot hide the Default category.</source>
        <translation>Die Kategorie Default kann nicht ausgeblendet werden.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>set flow direction</source>
        <translation>Flussrichtung festlegen</translation>
    </message>
    <message>
        <source>Current Watermark is:</source>
        <translation>Aktuelles Wasserzeichen:</translation>
    </message>
    <message>
        <source>The watermark test form works on the active sheet of a running host, and no host is running under the name</source>
        <translation>Das Wasserzeichen-Testformular arbeitet auf dem aktiven Blatt eines laufenden Hosts, und unter diesem Namen läuft kein Host:</translation>
    </message>
    <message>
        <source>The window size %1 is larger than 32767, the largest that can be saved as the default window size. Nothing was saved.</source>
        <translation>Die Fenstergröße %1 ist größer als 32767, der größte Wert, der als Standard-Fenstergröße gespeichert werden kann. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The default %1 could not be saved: the settings store answered %2.</source>
        <translation>Der Standardwert %1 konnte nicht gespeichert werden: Der Einstellungsspeicher antwortete %2.</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>Dark Cyan</source>
        <translation>Dunkelcyan</translation>
    </message>
    <message>
        <source>Dark Magenta</source>
        <translation>Dunkelmagenta</translation>
    </message>
    <message>
        <source>Dark Yellow</source>
        <translation>Dunkelgelb</translation>
    </message>
    <message>
        <source>Light Grey</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>No Colour</source>
        <translation>Keine Farbe</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>The list of the system's fonts cannot be read.</source>
        <translation>Die Liste der Schriften des Systems kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Unsupported Ostra Object Type</source>
        <translation>Nicht unterstützter Ostra-Objekttyp</translation>
    </message>
    <message>
        <source>The settings file %1 has lines that cannot be read; they are kept as they stand:</source>
        <translation>Die Einstellungsdatei %1 enthält Zeilen, die nicht gelesen werden können; sie bleiben unverändert erhalten:</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>it is no line of a registry export</source>
        <translation>sie ist keine Zeile eines Registry-Exports</translation>
    </message>
    <message>
        <source>the key has no closing bracket</source>
        <translation>dem Schlüssel fehlt die schließende Klammer</translation>
    </message>
    <message>
        <source>the key is not one of HKEY_CURRENT_USER; its values are not read</source>
        <translation>der Schlüssel gehört nicht zu HKEY_CURRENT_USER; seine Werte werden nicht gelesen</translation>
    </message>
    <message>
        <source>the key path has an empty part, a NUL character or an unpaired surrogate</source>
        <translation>der Schlüsselpfad enthält einen leeren Teil, ein NUL-Zeichen oder ein ungepaartes Surrogat</translation>
    </message>
    <message>
        <source>the value name holds a NUL character or an unpaired surrogate</source>
        <translation>der Wertname enthält ein NUL-Zeichen oder ein ungepaartes Surrogat</translation>
    </message>
    <message>
        <source>the value belongs to no key</source>
        <translation>der Wert gehört zu keinem Schlüssel</translation>
    </message>
    <message>
        <source>a name or text has no closing quote, or holds \0</source>
        <translation>einem Namen oder Text fehlt das schließende Anführungszeichen, oder er enthält \0</translation>
    </message>
    <message>
        <source>there is no = after the value name</source>
        <translation>nach dem Wertnamen steht kein =</translation>
    </message>
    <message>
        <source>the number is not one to eight hex digits</source>
        <translation>die Zahl besteht nicht aus ein bis acht Hexadezimalziffern</translation>
    </message>
    <message>
        <source>the bytes are not hex numbers up to ff separated by commas</source>
        <translation>die Bytes sind keine durch Kommas getrennten Hexadezimalzahlen bis ff</translation>
    </message>
    <message>
        <source>the value type is not one of "text", dword:, hex: or hex(type):</source>
        <translation>der Werttyp ist keiner von "Text", dword:, hex: oder hex(Typ):</translation>
    </message>
    <message>
        <source>the value is followed by more than a comment</source>
        <translation>auf den Wert folgt mehr als ein Kommentar</translation>
    </message>
    <message>
        <source>the file does not begin with Windows Registry Editor Version 5.00</source>
        <translation>die Datei beginnt nicht mit Windows Registry Editor Version 5.00</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: %2</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>the folder cannot be created (%1).</source>
        <translation>der Ordner kann nicht angelegt werden (%1).</translation>
    </message>
    <message>
        <source>the file is read-only.</source>
        <translation>die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>the file cannot be read (%1).</source>
        <translation>die Datei kann nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>the lock file cannot be used (%1).</source>
        <translation>die Sperrdatei kann nicht verwendet werden (%1).</translation>
    </message>
    <message>
        <source>the file cannot be written (%1).</source>
        <translation>die Datei kann nicht geschrieben werden (%1).</translation>
    </message>
    <message>
        <source>there is no configuration folder, as neither XDG_CONFIG_HOME nor HOME names one.</source>
        <translation>es gibt keinen Konfigurationsordner, da weder XDG_CONFIG_HOME noch HOME einen nennt.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Kontextmenü</translation>
    </message>
</context>
<context>
    <name>frmProperties</name>
    <message>
        <source>Reported Object</source>
        <translation>Gemeldetes Objekt</translation>
    </message>
    <message>
        <source>Hold Cloud</source>
        <translation>Haltewolke</translation>
    </message>
    <message>
        <source>Click to open other diagram</source>
        <translation>Klicken, um das andere Diagramm zu öffnen</translation>
    </message>
</context>
<context>
    <name>frmWatermark</name>
    <message>
        <source>Watermark Test Harness</source>
        <translation>Wasserzeichen-Testumgebung</translation>
    </message>
</context>
</TS>
