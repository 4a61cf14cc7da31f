//-----------------------------------------------------------
// NIMIÖN MÄÄRITTELY
// Xn ja Yn origo on kartan oikea alanurkka.
// Xn kuvaa siirtymistä vaakasuunnassa oikealta vasempaan
// Yn kuvaa siirtymistä pystysuunnassa alhaalta ylöspäin
// #LINE rivin alussa -> viiva
//       * X1, Y1 on viivan alkupää ja X2, Y2 viivan loppupää
// #A rivin alussa -> valkoinen suorakaide
//       * X1, Y1 ja X2, Y2 ovat vastakkaiset kulmat
// #FONT rivin alussa -> kirjasin
//       * DISPLAY_FONT ja DISPLAY_SIZE näytölle
//       * PRINTER_FONT ja PRINTER_SIZE tulostimelle
// #TEXT rivin alussa -> teksti
//       * X1, Y1 on tekstin vasen yläkulma
//       * TEXT='...' -> teksti sellaisenaan
//       * :ZOOM: -> mittakaava
//       * :TEXT1: -> kunta
//       * :TEXT2: -> tila
//       * :TEXT3: -> pinta-ala
//       * :TEXT4: -> päiväys
//-----------------------------------------------------------
// DEFINITION AV TEXTRUTA
// Xn och Yn origo finns i kartans nedre hörn till höger.
// Xn anger förflyttning vågrätt från höger till vänster
// Yn anger förflyttning lodrätt nerifrån uppåt
// #LINE i början av raden -> linje
//       * X1, Y1 är linjens början och X2, Y2 linjens slut
// #A i början av raden -> vit rektangel
//       * X1, Y1 och X2, Y2 är motsatta hörn
// #FONT i början av raden -> typsnitt
//       * DISPLAY_FONT och DISPLAY_SIZE för skärmen
//       * PRINTER_FONT och PRINTER_SIZE för skrivaren
// #TEXT i början av raden -> text
//       * X1, Y1 är textens övre vänstra hörn
//       * TEXT='...' -> texten som sådan
//       * :ZOOM: -> skala
//       * :TEXT1: -> kommun
//       * :TEXT2: -> lägenhet
//       * :TEXT3: -> areal
//       * :TEXT4: -> datum
//-----------------------------------------------------------
#LINE X1=120 Y1=0 X2=120 Y2=50
#LINE X1=120 Y1=50 X2=0 Y2=50
#LINE X1=120 Y1=40 X2=0 Y2=40
#LINE X1=120 Y1=10 X2=0 Y2=10
#LINE X1=40 Y1=50 X2=40 Y2=40
#LINE X1=60 Y1=10 X2=60 Y2=0
#FONT DISPLAY_FONT='Courier New' DISPLAY_SIZE=5
#FONT PRINTER_FONT='Courier New' PRINTER_SIZE=12
#TEXT X1=116 Y1=49 TEXT='VILJELYSKARTTA'
#TEXT X1=116 Y1=9 TEXT='ORVASTO'
#TEXT X1=56 Y1=9 TEXT='R.Pelkonsa'
#TEXT X1=36  Y1=49 TEXT=:ZOOM:
#TEXT X1=110 Y1=39 TEXT=:TEXT1:
#TEXT X1=110 Y1=29 TEXT=:TEXT2:
#TEXT X1=110 Y1=19 TEXT=:TEXT3:
#TEXT X1=56  Y1=19 TEXT=:TEXT4:
