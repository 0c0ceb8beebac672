-- Zerkon demo data, loaded after schema.sql into the same database:
--     mariadb <dbname> < schema/demo.sql
--
-- Contents:
--   * the service-wide code lists (T_FIRMAID -7): GARANTISURETUR, ODEMETURU,
--     ARACMARKA
--   * the published version (AT_OPTIONS), screen help texts (AT_FORMLAR),
--     announcements with one read mark
--   * demo workshop 1, "Demo Oto Servis": sign in with
--         e-mail   demo@zerkon.test
--         password zerkon123
--     with customers, vehicles (one handed over to a new owner), visits,
--     performed operations, a catalogue, payments and recent-customer rows
--   * workshop 2, "Yıldız Otomotiv" (yildiz@zerkon.test / yildiz123), a few
--     rows of its own, so that the demo shows that workshops see only their
--     own data
--
-- Identifiers follow the program's numbering: customers, vehicles, catalogue
-- entries and payments count per workshop, visits per vehicle record, lines
-- per visit. Creation stamps are given explicitly so that every ordering by
-- T_CREATETAR is stable.

SET NAMES utf8mb4 COLLATE utf8mb4_turkish_ci;

-- ---------------------------------------------------------------------------
-- Code lists of the whole service

INSERT INTO AT_GENELKOD (T_FIRMAID, T_EKRAN, T_KOD, T_KODADI) VALUES
  (-7, 'GARANTISURETUR', 1, 'Yıl'),
  (-7, 'GARANTISURETUR', 2, 'Ay'),
  (-7, 'GARANTISURETUR', 3, 'Gün'),
  (-7, 'ODEMETURU', 1, 'Nakit'),
  (-7, 'ODEMETURU', 2, 'Kredi Kartı'),
  (-7, 'ODEMETURU', 3, 'Evrak'),
  (-7, 'ARACMARKA',  1, 'Alfa Romeo'),
  (-7, 'ARACMARKA',  2, 'Audi'),
  (-7, 'ARACMARKA',  3, 'BMW'),
  (-7, 'ARACMARKA',  4, 'Chevrolet'),
  (-7, 'ARACMARKA',  5, 'Citroën'),
  (-7, 'ARACMARKA',  6, 'Dacia'),
  (-7, 'ARACMARKA',  7, 'Fiat'),
  (-7, 'ARACMARKA',  8, 'Ford'),
  (-7, 'ARACMARKA',  9, 'Honda'),
  (-7, 'ARACMARKA', 10, 'Hyundai'),
  (-7, 'ARACMARKA', 11, 'Isuzu'),
  (-7, 'ARACMARKA', 12, 'Jeep'),
  (-7, 'ARACMARKA', 13, 'Kia'),
  (-7, 'ARACMARKA', 14, 'Land Rover'),
  (-7, 'ARACMARKA', 15, 'Mazda'),
  (-7, 'ARACMARKA', 16, 'Mercedes-Benz'),
  (-7, 'ARACMARKA', 17, 'Mini'),
  (-7, 'ARACMARKA', 18, 'Mitsubishi'),
  (-7, 'ARACMARKA', 19, 'Nissan'),
  (-7, 'ARACMARKA', 20, 'Opel'),
  (-7, 'ARACMARKA', 21, 'Peugeot'),
  (-7, 'ARACMARKA', 22, 'Renault'),
  (-7, 'ARACMARKA', 23, 'Seat'),
  (-7, 'ARACMARKA', 24, 'Skoda'),
  (-7, 'ARACMARKA', 25, 'Subaru'),
  (-7, 'ARACMARKA', 26, 'Suzuki'),
  (-7, 'ARACMARKA', 27, 'Tofaş'),
  (-7, 'ARACMARKA', 28, 'Toyota'),
  (-7, 'ARACMARKA', 29, 'Volkswagen'),
  (-7, 'ARACMARKA', 30, 'Volvo');

-- ---------------------------------------------------------------------------
-- Published version: exactly one row in force

INSERT INTO AT_OPTIONS (T_VERSIYON, T_VERSIYON_BOYUT, T_VERSIYON_NOT, T_AKTIF) VALUES
  ('V07-22.07.08', '24,6 MB',
   'Hesap hareketlerinde ödeme türü gösterimi ve araç devrinde şase no kontrolü iyileştirildi.', 1);

-- ---------------------------------------------------------------------------
-- Screen help texts

INSERT INTO AT_FORMLAR (T_FORMKOD, T_FORMADI, T_ACIKLAMA, T_EGITIMLINK, T_WIDTH, T_ALT_ACIKLAMA, T_AKTIF) VALUES
  ('FrmMusteri', 'Müşteri İşlemleri',
   '<font color="#1F4E79"><b>Müşterilerinizi</b> bu ekrandan kaydedip düzenleyebilirsiniz.</font><br><br>'
   '- Yeni müşteri için <b>+</b> butonuna tıklayın.<br>'
   '- Telefon numarası aynı olan ikinci bir müşteri kaydedilemez.<br>'
   '- Müşterinin araçlarını alttaki <b>"Araçlar"</b> sekmesinden ekleyin, '
   'sağ tık menüsüyle aracı pasife alabilir veya başka müşteriye devredebilirsiniz.',
   '<a href="https://www.zerkon.test/egitim/musteri-islemleri">Eğitim videosunu izleyin</a>',
   300, '<i>Destek: destek@zerkon.test</i>', 1),
  ('FrmIslemTanit', 'Yapılan İşlem (Parça-Hizmet)',
   '<b>Sık kullandığınız işlem ve parçaları</b> bir kez tanımlayın, bakımlarda listeden seçin.<br><br>'
   '- <b>Fiyat</b> boş bırakılırsa her eklemede güncel fiyat sorulur.<br>'
   '- Garantili işlemlerde süre ve süre türünü (Yıl, Ay, Gün) seçin.<br>'
   '- Sağ tık menüsünden işlemi sık kullanılanlara ekleyebilir veya pasife alabilirsiniz.',
   '<a href="https://www.zerkon.test/egitim/islem-tanimlama">Eğitim videosunu izleyin</a>',
   300, '<i>Destek: destek@zerkon.test</i>', 1),
  ('FrmDuyuru', 'Sistem Duyuruları',
   'Zerkon ekibinin <b>duyurularını</b> buradan takip edebilirsiniz.<br><br>'
   '- Okunmamış duyurular listede normal görünür.<br>'
   '- Bir duyuruya tıkladığınızda okundu olarak işaretlenir.',
   '<a href="https://www.zerkon.test/duyurular">Tüm duyurular</a>',
   300, '<i>Destek: destek@zerkon.test</i>', 1);

-- ---------------------------------------------------------------------------
-- Workshops

INSERT INTO AT_FIRMA (T_FIRMAID, T_ADI, T_FIRMAADI, T_TEL, T_TELII, T_ADRES, T_MAIL, T_SIFRE, T_AKTIF,
                      T_RENK_KULLANILSINMI, T_RENK_ODEME, T_RENK_MUSTERIGETIRDI,
                      T_BASLIK_TEMA, T_BASLIK_YASLA, T_UYARI_SURESI, T_CREATETAR) VALUES
  (1, 'Kemal Aydın', 'Demo Oto Servis', '(212)555-12-34', '(532)555-98-76',
   'Ataşehir Sanayi Sitesi 4. Blok No: 12, Ataşehir / İstanbul',
   'demo@zerkon.test', '84af8008cc5c92105a036d05a3102558', 1,
   1, '$00C0FFC0', '$0080FFFF', 'DRAGBAR', 'taCenter', 5, '2024-01-15 10:00:00'),
  (2, 'Selin Yıldız', 'Yıldız Otomotiv', '(312)444-55-66', '(   )   -  -  ',
   'Ostim OSB 1234. Cadde No: 8, Yenimahalle / Ankara',
   'yildiz@zerkon.test', '0dc9382c79511714db5df3ffb8c771ff', 1,
   0, '$00C0FFC0', '$0080FFFF', 'DRAGBAR', 'taLeftJustify', 5, '2024-03-02 09:00:00');

-- An earlier sign-in of the demo workshop
INSERT INTO AT_FIRMA_GIRIS (T_SIRA, T_FIRMA_ID, T_MACHINE_NAME, T_MACHINE_IP, T_VERSIYON, T_CIKIS, T_HATA, T_CREATETAR) VALUES
  (1, 1, 'SERVIS-PC', '192.168.1.20', 'V07-22.07.08', '2026.06.01 18:30:12', 0, '2026-06-01 08:45:03');

-- ---------------------------------------------------------------------------
-- Announcements: 1 and 5 for every workshop, 3 for the demo workshop, 4 for
-- workshop 2 only, 2 expired and unread (not shown), 6 not in force.
-- The demo workshop has read 5, so its unread count is 2 (announcements 1, 3).

INSERT INTO AT_DUYURU (T_DUYURU_ID, T_KONU, T_METIN, T_GECERLILIKTAR, T_AKTIF, T_FIRMAID) VALUES
  (1, 'Zerkon''a Hoş Geldiniz',
   'Değerli kullanıcımız,

Zerkon ile müşterilerinizi, araçlarını, bakımlarını ve hesap hareketlerini tek yerden takip edebilirsiniz. Başlamak için "Tanımlama" sekmesinden müşterilerinizi ve yaptığınız işlemleri tanımlayın.

İyi çalışmalar dileriz.',
   NULL, 1, 0),
  (2, 'Planlı Bakım Çalışması',
   'Sunucularımızda 31.12.2019 gecesi 02:00-04:00 arasında bakım çalışması yapılacaktır. Bu sürede programa giriş yapılamayacaktır.',
   '2020-01-01', 1, 0),
  (3, 'Demo Hesabınız Hazır',
   'Demo Oto Servis hesabında örnek müşteriler, araçlar ve bakımlar bulunmaktadır. Hızlı arama kutusuna "34 ABC 123" yazarak başlayabilirsiniz.',
   '2099-12-31', 1, 1),
  (4, 'Yıldız Otomotiv: Fatura Bilgileriniz',
   'Fatura bilgilerinizi güncellemek için destek@zerkon.test adresine yazabilirsiniz.',
   NULL, 1, 2),
  (5, 'Yeni Sürüm: V07-22.07.08',
   'Yeni sürümde hesap hareketlerinde ödeme türü gösterilmektedir. Araç devrinde şase numarası kontrolü iyileştirilmiştir.',
   NULL, 1, 0),
  (6, 'Taslak Duyuru',
   'Bu duyuru henüz yayında değildir.',
   NULL, 0, 0);

INSERT INTO AT_DUYURU_FIRMA (T_DUYURU_ID, T_FIRMAID, T_CREATETAR) VALUES
  (5, 1, '2026-06-01 08:50:00');

-- ---------------------------------------------------------------------------
-- Demo workshop: catalogue of operations and parts
--   favourites 1 and 9, passive 10, deleted 11

INSERT INTO AT_KART (T_FIRMAID, T_KARTID, T_KARTADI, T_KARTACIKLAMA, T_TUTAR,
                     T_GARANTI, T_GARANTISURE, T_GARANTISURETUR, T_SIKKULLANILAN, T_AKTIF) VALUES
  (1,  1, 'Motor Yağı Değişimi',  'Sentetik 5W-30, 4 litre',  1250.00, 0, 0, 0, 1, 1),
  (1,  2, 'Yağ Filtresi',         'Orijinal yedek parça',      350.00, 1, 6, 2, 0, 1),
  (1,  3, 'Hava Filtresi',        '',                          300.00, 1, 6, 2, 0, 1),
  (1,  4, 'Polen Filtresi',       'Aktif karbonlu',            275.50, 0, 0, 0, 0, 1),
  (1,  5, 'Fren Balatası (Ön)',   'Takım',                    1800.00, 1, 1, 1, 0, 1),
  (1,  6, 'Fren Diski (Ön)',      'Çift taraf',               3200.00, 1, 2, 1, 0, 1),
  (1,  7, 'Akü Değişimi',         'Bakımsız 60 Ah',           2750.00, 1, 2, 1, 0, 1),
  (1,  8, 'Rot Balans Ayarı',     '',                          600.00, 1, 30, 3, 0, 1),
  (1,  9, 'İşçilik',              'Saatlik ücret, her seferinde girilir', 0.00, 0, 0, 0, 1, 1),
  (1, 10, 'Antifriz',             '-37 °C, 3 litre',           400.00, 0, 0, 0, 0, 0),
  (1, 11, 'Buji Değişimi',        'Dört adet',                 900.00, 1, 1, 1, 0, 2);

-- ---------------------------------------------------------------------------
-- Demo workshop: customers
--   6 passive, 7 deleted, 5 without vehicles (only a payment on account)

INSERT INTO AT_MUSTERI (T_FIRMAID, T_MUSTERIID, T_ADI, T_AKTIF, T_TEL, T_TELII, T_ADRES, T_MAIL, T_NOT) VALUES
  (1,  1, 'İsmail Yılmaz',              1, '(532)123-45-67', '(216)345-67-89', 'Kozyatağı Mah. Değirmen Sok. No: 5, Kadıköy / İstanbul', 'ismail.yilmaz@example.com', 'Düzenli müşteri, bakımları aksatmaz.'),
  (1,  2, 'Ayşe Çelik',                 1, '(533)234-56-78', '(   )   -  -  ', 'Bağdat Cad. No: 210, Maltepe / İstanbul', 'ayse.celik@example.com', ''),
  (1,  3, 'Mehmet Öztürk',              1, '(542)345-67-89', '(   )   -  -  ', 'Atatürk Mah. Çınar Sok. No: 3, Ümraniye / İstanbul', '', 'Aracını Şükrü Güneş''e sattı.'),
  (1,  4, 'Şükrü Güneş',                1, '(505)456-78-90', '(   )   -  -  ', 'Esenevler Mah. Lale Sok. No: 14, Ümraniye / İstanbul', 'sukru.gunes@example.com', 'Passat''ı Mehmet Öztürk''ten aldı.'),
  (1,  5, 'Gülşen Doğan',               1, '(536)567-89-01', '(   )   -  -  ', 'İçerenköy Mah. Ceviz Sok. No: 9, Ataşehir / İstanbul', '', 'Aracını getirmeden önce avans bıraktı.'),
  (1,  6, 'Hüseyin Kılıç',              0, '(544)678-90-12', '(   )   -  -  ', 'Fikirtepe Mah. No: 22, Kadıköy / İstanbul', '', 'Şehir dışına taşındı.'),
  (1,  7, 'Çağla Işık',                 2, '(535)789-01-23', '(   )   -  -  ', '', '', 'Yanlışlıkla açılan kayıt.'),
  (1,  8, 'Oğuz Karataş',               1, '(530)890-12-34', '(   )   -  -  ', 'Barbaros Mah. Gül Sok. No: 7, Ataşehir / İstanbul', '', ''),
  (1,  9, 'Ümit Erdoğan',               1, '(546)901-23-45', '(212)222-33-44', 'Yenisahra Mah. Meşe Sok. No: 2, Ataşehir / İstanbul', 'umit.erdogan@example.com', ''),
  (1, 10, 'Aksoy Lojistik Ltd. Şti.',   1, '(216)456-78-90', '(532)765-43-21', 'Tuzla Organize Sanayi Bölgesi, Tuzla / İstanbul', 'filo@aksoylojistik.example.com', 'Filo müşterisi, ay sonu ödeme.'),
  (1, 11, 'Barış Şahin',                1, '(507)123-98-76', '(   )   -  -  ', 'Göztepe Mah. Fesleğen Sok. No: 11, Kadıköy / İstanbul', '', ''),
  (1, 12, 'Ilgın Çiftçi',               1, '(538)321-54-76', '(   )   -  -  ', 'Suadiye Mah. Ihlamur Sok. No: 4, Kadıköy / İstanbul', 'ilgin.ciftci@example.com', 'Öğleden sonra aranmalı.');

-- ---------------------------------------------------------------------------
-- Demo workshop: vehicles
--   4 and 9 are one Volkswagen (same chassis number): Mehmet Öztürk handed it
--   over to Şükrü Güneş. 4 is the passive row left at the former owner and
--   keeps his visits, 9 is the new owner's active row (the workshop's largest
--   vehicle number at the time of the transfer).
--   6 passive, 12 deleted, 7 without chassis number.

INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID, T_MUSTERIID, T_ARACID, T_PLAKA, T_MARKA, T_MODEL, T_YIL, T_ARACNOT, T_SASENO, T_AKTIF) VALUES
  (1,  1,  1, '34 ABC 123', 22, 'Clio 1.5 dCi',      2017, 'Sol ön lastik yenilendi',   'VF15RBJ0A56789012', 1),
  (1,  1,  2, '34 KLM 456',  7, 'Egea 1.4 Fire',     2020, '',                          'ZFA35600006123456', 1),
  (1,  2,  3, '06 DEF 789', 28, 'Corolla 1.6',       2019, 'Kış lastiği depoda',        'NMTBZ3BE10R123456', 1),
  (1,  3,  4, '35 GHJ 321', 29, 'Passat 1.6 TDI',    2015, '',                          'WVWZZZ3CZFE123456', 0),
  (1,  6,  5, '16 MNP 654',  8, 'Focus 1.6 TDCi',    2012, '',                          'WF0SXXGCDSCK12345', 1),
  (1,  8,  6, '41 RST 987', 20, 'Astra 1.4',         2010, 'Kullanılmıyor',             'W0L0AHL3555123456', 0),
  (1,  9,  7, '34 UVY 246', 10, 'i20 1.4 MPI',       2021, '',                          NULL,                1),
  (1, 10,  8, '34 ZRK 135', 16, 'Sprinter 316 CDI',  2018, 'Firma aracı',               'WDB9066331S123456', 1),
  (1,  4,  9, '35 GHJ 321', 29, 'Passat 1.6 TDI',    2015, 'Devir alındı',              'WVWZZZ3CZFE123456', 1),
  (1, 11, 10, '07 BS 864',   6, 'Duster 1.3 TCe',    2022, '',                          'UU1HSDADG67123456', 1),
  (1, 12, 11, '34 HK 2468', 21, '3008 1.5 BlueHDi',  2023, '',                          'VR3MCYHZRPJ123456', 1),
  (1,  2, 12, '06 ZZ 111',  13, 'Ceed 1.6',          2014, 'Yanlış girildi',            'U5YHN516AFL123456', 2);

-- ---------------------------------------------------------------------------
-- Demo workshop: maintenance visits
--   T_SONRAKIBAKIMTAR 1989-01-01 = no next visit date given.
--   Visit 2 of vehicle 3 is deleted (T_AKTIF 0).

INSERT INTO AT_MUSTERI_ARAC_BAKIM (T_FIRMAID, T_MUSTERIID, T_ARACID, T_BAKIMID, T_AKTIF, T_TARIH, T_KM, T_KMSON, T_KISI, T_SONRAKIBAKIMTAR, T_CREATETAR) VALUES
  (1,  3,  4, 1, 1, '2024-04-12',  98000, 108000, 'Mehmet Öztürk',  '2025-04-12', '2024-04-12 09:15:00'),
  (1,  8,  6, 1, 1, '2024-06-03', 185400, 195400, 'Oğuz Karataş',   '1989-01-01', '2024-06-03 11:05:00'),
  (1,  6,  5, 1, 1, '2024-12-02', 143250, 153250, 'Hüseyin Kılıç',  '1989-01-01', '2024-12-02 14:40:00'),
  (1,  3,  4, 2, 1, '2025-02-20', 112300, 122300, 'Mehmet Öztürk',  '2026-02-20', '2025-02-20 10:20:00'),
  (1,  1,  1, 1, 1, '2025-03-10',  45000,  55000, 'İsmail Yılmaz',  '2025-09-10', '2025-03-10 09:30:00'),
  (1,  9,  7, 1, 1, '2025-05-19',  15200,  25200, 'Ümit Erdoğan',   '1989-01-01', '2025-05-19 16:10:00'),
  (1,  1,  1, 2, 1, '2025-09-15',  55200,  65200, 'İsmail Yılmaz',  '1989-01-01', '2025-09-15 10:00:00'),
  (1, 10,  8, 1, 1, '2025-10-07', 210000, 225000, 'Cengiz Aksoy',   '2026-04-07', '2025-10-07 08:50:00'),
  (1,  2,  3, 1, 1, '2025-11-05',  60500,  70500, 'Ayşe Çelik',     '1989-01-01', '2025-11-05 13:25:00'),
  (1,  2,  3, 2, 0, '2026-01-10',  61000,  71000, 'Ayşe Çelik',     '1989-01-01', '2026-01-10 09:05:00'),
  (1,  9,  7, 2, 1, '2026-02-16',  24800,  34800, 'Ümit Erdoğan',   '2026-08-16', '2026-02-16 15:35:00'),
  (1,  1,  1, 3, 1, '2026-03-02',  64800,  74800, 'Ahmet Yılmaz',   '2026-09-01', '2026-03-02 11:45:00'),
  (1, 11, 10, 1, 1, '2026-04-22',  30150,  40150, 'Barış Şahin',    '1989-01-01', '2026-04-22 10:30:00'),
  (1,  4,  9, 1, 1, '2026-05-14', 125600, 135600, 'Şükrü Güneş',    '2026-11-14', '2026-05-14 09:40:00'),
  (1,  1,  2, 1, 1, '2026-06-20',  12000,  22000, 'İsmail Yılmaz',  '1989-01-01', '2026-06-20 17:15:00');

-- ---------------------------------------------------------------------------
-- Demo workshop: operations and parts on the visits
--   T_TUR 1 charged (T_TUTAR = T_ADET * T_BIRIMFIYAT), T_TUR 0 brought by the
--   customer (price 0, no warranty). Line 4 of vehicle 1 visit 2 is deleted.
--   Warranty copied from the catalogue entry.

INSERT INTO AT_MUSTERI_ARAC_BAKIM_P (T_FIRMAID, T_MUSTERIID, T_ARACID, T_BAKIMID, T_SIRAID, T_ISLEMID, T_ADET, T_TUR,
                                     T_BIRIMFIYAT, T_TUTAR, T_ACIKLAMA, T_GARANTI, T_GARANTISURE, T_GARANTISURETUR, T_AKTIF) VALUES
  -- Mehmet Öztürk, Passat (former owner's record)
  (1, 3, 4, 1, 1, 1, 1, 1, 1250.00, 1250.00, 'Motor yağı değişti',         0, 0, 0, 1),
  (1, 3, 4, 1, 2, 2, 1, 1,  350.00,  350.00, '',                           1, 6, 2, 1),
  (1, 3, 4, 2, 1, 5, 1, 1, 1800.00, 1800.00, 'Ön balatalar bitmişti',      1, 1, 1, 1),
  (1, 3, 4, 2, 2, 9, 2, 1,  450.00,  900.00, '2 saat işçilik',             0, 0, 0, 1),
  -- Oğuz Karataş, Astra
  (1, 8, 6, 1, 1, 7, 1, 1, 2750.00, 2750.00, 'Akü takviye ile geldi',      1, 2, 1, 1),
  -- Hüseyin Kılıç, Focus
  (1, 6, 5, 1, 1, 1, 1, 1, 1250.00, 1250.00, '',                           0, 0, 0, 1),
  (1, 6, 5, 1, 2, 3, 1, 0,    0.00,    0.00, 'Filtreyi kendisi getirdi',   0, 0, 0, 1),
  -- İsmail Yılmaz, Clio, visit 1
  (1, 1, 1, 1, 1, 1, 1, 1, 1250.00, 1250.00, '',                           0, 0, 0, 1),
  (1, 1, 1, 1, 2, 2, 1, 1,  350.00,  350.00, '',                           1, 6, 2, 1),
  (1, 1, 1, 1, 3, 3, 1, 1,  300.00,  300.00, '',                           1, 6, 2, 1),
  -- Ümit Erdoğan, i20, visit 1
  (1, 9, 7, 1, 1, 1, 1, 1, 1250.00, 1250.00, 'İlk bakım',                  0, 0, 0, 1),
  (1, 9, 7, 1, 2, 4, 1, 1,  275.50,  275.50, '',                           0, 0, 0, 1),
  -- İsmail Yılmaz, Clio, visit 2 (line 4 deleted)
  (1, 1, 1, 2, 1, 8, 1, 1,  600.00,  600.00, 'Direksiyon sağa çekiyordu',  1, 30, 3, 1),
  (1, 1, 1, 2, 2, 1, 1, 0,    0.00,    0.00, 'Yağı müşteri getirdi',       0, 0, 0, 1),
  (1, 1, 1, 2, 3, 9, 1, 1,  500.00,  500.00, 'Yağ değişim işçiliği',       0, 0, 0, 1),
  (1, 1, 1, 2, 4, 4, 1, 1,  275.50,  275.50, 'Yanlış eklendi',             0, 0, 0, 0),
  -- Aksoy Lojistik, Sprinter
  (1, 10, 8, 1, 1, 1, 2, 1, 1250.00, 2500.00, '8 litre yağ',               0, 0, 0, 1),
  (1, 10, 8, 1, 2, 6, 1, 1, 3200.00, 3200.00, '',                          1, 2, 1, 1),
  (1, 10, 8, 1, 3, 5, 1, 1, 1800.00, 1800.00, '',                          1, 1, 1, 1),
  (1, 10, 8, 1, 4, 9, 3, 1,  450.00, 1350.00, '3 saat işçilik',            0, 0, 0, 1),
  -- Ayşe Çelik, Corolla, visit 1 (visit 2 is deleted and has no lines)
  (1, 2, 3, 1, 1, 7, 1, 1, 2750.00, 2750.00, '',                           1, 2, 1, 1),
  (1, 2, 3, 1, 2, 8, 1, 1,  600.00,  600.00, '',                           1, 30, 3, 1),
  -- Ümit Erdoğan, i20, visit 2
  (1, 9, 7, 2, 1, 1, 1, 1, 1250.00, 1250.00, '',                           0, 0, 0, 1),
  (1, 9, 7, 2, 2, 2, 1, 0,    0.00,    0.00, 'Filtre müşteriden',          0, 0, 0, 1),
  -- İsmail Yılmaz, Clio, visit 3
  (1, 1, 1, 3, 1, 5, 1, 1, 1800.00, 1800.00, '',                           1, 1, 1, 1),
  (1, 1, 1, 3, 2, 6, 2, 1, 3200.00, 6400.00, 'Diskler tornalanamadı',      1, 2, 1, 1),
  -- Barış Şahin, Duster
  (1, 11, 10, 1, 1, 1, 1, 1, 1250.00, 1250.00, '',                         0, 0, 0, 1),
  -- Şükrü Güneş, Passat (new owner's record)
  (1, 4, 9, 1, 1, 1, 1, 1, 1250.00, 1250.00, '',                           0, 0, 0, 1),
  (1, 4, 9, 1, 2, 2, 1, 1,  350.00,  350.00, '',                           1, 6, 2, 1),
  (1, 4, 9, 1, 3, 7, 1, 0,    0.00,    0.00, 'Aküyü kendisi getirdi',      0, 0, 0, 1);
  -- (İsmail Yılmaz, Egea, visit 1 has no lines yet)

-- ---------------------------------------------------------------------------
-- Demo workshop: payments (T_HESAPID counts over the whole workshop)
--   ODEMETURU: 1 Nakit, 2 Kredi Kartı, 3 Evrak. Payment 5 is deleted.

INSERT INTO AT_MUSTERI_HESAP (T_HESAPID, T_FIRMAID, T_MUSTERIID, T_TARIH, T_TUTAR, T_ODEMETURU, T_ACIKLAMA, T_CREATEUSER, T_AKTIF, T_CREATETAR) VALUES
  ( 1, 1,  3, '2024-04-12', 1600.00, 1, '',                          0, 1, '2024-04-12 09:55:00'),
  ( 2, 1,  8, '2024-06-03', 2750.00, 2, 'Tek çekim',                 0, 1, '2024-06-03 11:30:00'),
  ( 3, 1,  3, '2025-02-20', 2000.00, 2, '',                          0, 1, '2025-02-20 11:00:00'),
  ( 4, 1,  1, '2025-03-10', 1900.00, 1, '',                          0, 1, '2025-03-10 10:15:00'),
  ( 5, 1,  1, '2025-09-15',  600.00, 1, 'Yanlış kayıt',              0, 0, '2025-09-15 10:40:00'),
  ( 6, 1,  1, '2025-09-15', 1100.00, 2, '',                          0, 1, '2025-09-15 10:45:00'),
  ( 7, 1,  2, '2025-11-05', 3350.00, 1, '',                          0, 1, '2025-11-05 14:00:00'),
  ( 8, 1, 10, '2025-11-30', 5000.00, 3, 'Çek, vade 30.11.2025',      0, 1, '2025-11-30 17:00:00'),
  ( 9, 1,  5, '2026-01-20',  500.00, 1, 'Avans',                     0, 1, '2026-01-20 12:10:00'),
  (10, 1,  1, '2026-03-02', 4000.00, 2, 'Taksitli',                  0, 1, '2026-03-02 12:30:00'),
  (11, 1,  4, '2026-05-14', 1000.00, 1, 'Kalanı ay sonunda',         0, 1, '2026-05-14 10:05:00');

-- ---------------------------------------------------------------------------
-- Demo workshop: recently opened customers

INSERT INTO AT_SON_BAKILAN (T_FIRMAID, T_MUSTERIID, T_ARACID, T_CREATETAR) VALUES
  (1, 2,  3, '2026-06-18 09:12:00'),
  (1, 4,  9, '2026-06-19 15:30:00'),
  (1, 1,  2, '2026-06-20 17:05:00');

-- ---------------------------------------------------------------------------
-- Workshop 2 "Yıldız Otomotiv": a few rows of its own. Identifiers start at 1
-- again because they count per workshop. A plate and a customer name are
-- deliberately similar to the demo workshop's, which must never show them.

INSERT INTO AT_KART (T_FIRMAID, T_KARTID, T_KARTADI, T_KARTACIKLAMA, T_TUTAR,
                     T_GARANTI, T_GARANTISURE, T_GARANTISURETUR, T_SIKKULLANILAN, T_AKTIF) VALUES
  (2, 1, 'Periyodik Bakım', 'Yağ ve filtreler dahil', 2400.00, 1, 6, 2, 1, 1),
  (2, 2, 'Egzoz Tamiri',    '',                        1500.00, 0, 0, 0, 0, 1);

INSERT INTO AT_MUSTERI (T_FIRMAID, T_MUSTERIID, T_ADI, T_AKTIF, T_TEL, T_TELII, T_ADRES, T_MAIL, T_NOT) VALUES
  (2, 1, 'İsmail Kaya',   1, '(532)987-65-43', '(   )   -  -  ', 'Çankaya / Ankara', '', ''),
  (2, 2, 'Fatma Öğüt',    1, '(535)111-22-33', '(   )   -  -  ', 'Keçiören / Ankara', '', 'Yıldız Otomotiv müşterisi');

INSERT INTO AT_MUSTERI_ARAC (T_FIRMAID, T_MUSTERIID, T_ARACID, T_PLAKA, T_MARKA, T_MODEL, T_YIL, T_ARACNOT, T_SASENO, T_AKTIF) VALUES
  (2, 1, 1, '06 ABC 124', 22, 'Megane 1.5 dCi', 2016, '', 'VF1BZ0B0A55123456', 1),
  (2, 2, 2, '06 YLD 42',  27, 'Şahin 1.6',      1998, 'Klasik', NULL,               1);

INSERT INTO AT_MUSTERI_ARAC_BAKIM (T_FIRMAID, T_MUSTERIID, T_ARACID, T_BAKIMID, T_AKTIF, T_TARIH, T_KM, T_KMSON, T_KISI, T_SONRAKIBAKIMTAR, T_CREATETAR) VALUES
  (2, 1, 1, 1, 1, '2026-02-03', 120500, 130500, 'İsmail Kaya', '1989-01-01', '2026-02-03 10:00:00');

INSERT INTO AT_MUSTERI_ARAC_BAKIM_P (T_FIRMAID, T_MUSTERIID, T_ARACID, T_BAKIMID, T_SIRAID, T_ISLEMID, T_ADET, T_TUR,
                                     T_BIRIMFIYAT, T_TUTAR, T_ACIKLAMA, T_GARANTI, T_GARANTISURE, T_GARANTISURETUR, T_AKTIF) VALUES
  (2, 1, 1, 1, 1, 1, 1, 1, 2400.00, 2400.00, '', 1, 6, 2, 1);

INSERT INTO AT_MUSTERI_HESAP (T_HESAPID, T_FIRMAID, T_MUSTERIID, T_TARIH, T_TUTAR, T_ODEMETURU, T_ACIKLAMA, T_CREATEUSER, T_AKTIF, T_CREATETAR) VALUES
  (1, 2, 1, '2026-02-03', 2400.00, 1, '', 0, 1, '2026-02-03 10:30:00');

INSERT INTO AT_SON_BAKILAN (T_FIRMAID, T_MUSTERIID, T_ARACID, T_CREATETAR) VALUES
  (2, 1, 1, '2026-02-03 09:55:00');
